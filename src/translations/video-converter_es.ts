<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChildGuardian</name>
    <message>
        <source>Warning: The child guardian holds as many files as it can; should this program be killed, '%1' may be left behind.</source>
        <translation>Aviso: el guardián de procesos hijos ya guarda todos los archivos que puede; si este programa muere, '%1' puede quedar atrás.</translation>
    </message>
    <message>
        <source>Warning: The child guardian has gone; should this program be killed, the programs it started may go on running.</source>
        <translation>Aviso: el guardián de los procesos hijos ha desaparecido; si este programa muere, los programas que inició pueden seguir funcionando.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>downloading</source>
        <translation>descargando</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>convirtiendo</translation>
    </message>
    <message>
        <source>low, medium, high or archive (default: medium).</source>
        <translation>low, medium, high o archive (predeterminado: medium).</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>Folder for the converted files (default: current folder).</source>
        <translation>Carpeta para los archivos convertidos (predeterminado: la carpeta actual).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Browser whose cookies yt-dlp may use: %1 (default: none).</source>
        <translation>Navegador cuyas cookies puede usar yt-dlp: %1 (predeterminado: none).</translation>
    </message>
    <message>
        <source>browser</source>
        <translation>navegador</translation>
    </message>
    <message>
        <source>How many inputs to convert at a time (default: the number of cores, at most 4).</source>
        <translation>Cuántas entradas se convierten a la vez (predeterminado: el número de núcleos, 4 como máximo).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>What the files are for: free or studio, the edition of DaVinci Resolve (Studio reads H.264 and H.265, so their sound alone is converted), or web, an MP4 that browsers and phones play (H.264 and AAC; HDR as H.265), named NAME_web.mp4 (default: free).</source>
        <translation>Para qué son los archivos: free o studio, la edición de DaVinci Resolve (Studio lee H.264 y H.265, así que solo se convierte su sonido), o web, un MP4 que reproducen navegadores y móviles (H.264 y AAC; HDR como H.265), llamado NAME_web.mp4 (predeterminado: free).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>destino</translation>
    </message>
    <message>
        <source>List what each input would become, and why, with the sizes against the free space; convert nothing.</source>
        <translation>Indica en qué se convertiría cada entrada, y por qué, con los tamaños frente al espacio libre; no convierte nada.</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>A video file, a folder of them, or a web address (http:// or https://).</source>
        <translation>Un archivo de vídeo, una carpeta de vídeos o una dirección web (http:// o https://).</translation>
    </message>
    <message>
        <source>INPUT...</source>
        <translation>ENTRADA...</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1  downloading...  %2</source>
        <translation>%1  descargando...  %2</translation>
    </message>
    <message>
        <source>%1: downloaded first; its plan is decided then</source>
        <translation>%1: se descarga primero; entonces se decide qué hacer con ella</translation>
    </message>
    <message>
        <source>%1: nothing to convert: %2</source>
        <translation>%1: nada que convertir: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>In all: %1 to write, %2 free in %3</source>
        <translation>En total: %1 por escribir, %2 libres en %3</translation>
    </message>
    <message>
        <source>Converts video files and web videos, several at a time, into MOV files with DNxHR video and
PCM audio (16-bit, 24-bit or float, as deep as the input's) that DaVinci Resolve imports
directly, or, with --target web, an edit's render into an MP4 that browsers and phones play.

Example: %1 -q high -o ~/resolve ~/clips/*.mp4</source>
        <translation>Convierte archivos de vídeo y vídeos web, varios a la vez, en archivos MOV con vídeo DNxHR y
audio PCM (16 bits, 24 bits o coma flotante, con la profundidad del de la entrada) que DaVinci
Resolve importa directamente, o, con --target web, el render de una edición en un MP4 que
reproducen navegadores y móviles.

Ejemplo: %1 -q high -o ~/resolve ~/clips/*.mp4</translation>
    </message>
    <message>
        <source>no input given</source>
        <translation>no se indicó ninguna entrada</translation>
    </message>
    <message>
        <source>no video or sound files in the folders given</source>
        <translation>no hay archivos de vídeo ni de sonido en las carpetas indicadas</translation>
    </message>
    <message>
        <source>unknown quality '%1'</source>
        <translation>calidad desconocida '%1'</translation>
    </message>
    <message>
        <source>unknown browser '%1'</source>
        <translation>navegador desconocido '%1'</translation>
    </message>
    <message>
        <source>output directory '%1' does not exist</source>
        <translation>la carpeta de salida '%1' no existe</translation>
    </message>
    <message>
        <source>output directory '%1' is not a folder</source>
        <translation>la carpeta de salida '%1' no es una carpeta</translation>
    </message>
    <message>
        <source>unknown target '%1'</source>
        <translation>destino desconocido '%1'</translation>
    </message>
    <message>
        <source>--jobs needs a whole number from 1, not '%1'</source>
        <translation>--jobs necesita un número entero desde 1, no '%1'</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>End each result on standard output with a NUL byte instead of a line break, for xargs -0; names that hold line breaks need it.</source>
        <translation>Termina cada resultado en la salida estándar con un byte NUL en vez de un salto de línea, para xargs -0; los nombres con saltos de línea lo necesitan.</translation>
    </message>
    <message>
        <source>%1: %2. Try '%1 --help'.</source>
        <translation>%1: %2. Pruebe '%1 --help'.</translation>
    </message>
    <message>
        <source>%1 converting...</source>
        <translation>%1 convirtiendo...</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Convert every input, also those an earlier run converted into the output folder for the same target (which are otherwise skipped, their earlier outputs listed).</source>
        <translation>Convertir cada entrada, también las que una ejecución anterior convirtió en la carpeta de salida para el mismo destino (si no, se omiten y se indican sus salidas anteriores).</translation>
    </message>
    <message>
        <source>%1: converted earlier: %2</source>
        <translation>%1: convertido antes: %2</translation>
    </message>
    <message>
        <source>Stay and convert every video or sound file that arrives in the folder, once it is complete, until Ctrl-C; what is there already counts as arrived.</source>
        <translation>Quedarse y convertir cada archivo de vídeo o sonido que llegue a la carpeta, una vez completo, hasta Ctrl-C; lo que ya está cuenta como llegado.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>--watch takes no other inputs</source>
        <translation>--watch no admite otras entradas</translation>
    </message>
    <message>
        <source>--watch and --plan cannot go together</source>
        <translation>--watch y --plan no pueden ir juntos</translation>
    </message>
    <message>
        <source>Cannot watch: %1</source>
        <translation>No se puede vigilar: %1</translation>
    </message>
    <message>
        <source>Watching '%1'; Ctrl-C ends.</source>
        <translation>Vigilando '%1'; Ctrl-C termina.</translation>
    </message>
    <message>
        <source>The watched folder '%1' is gone.</source>
        <translation>La carpeta vigilada '%1' ya no está.</translation>
    </message>
    <message>
        <source>Beside every file the editor imports, a proxy of it in a Proxy folder next to it: the same name, timecode, frames and sound, a smaller picture in DNxHR LB (ProRes Proxy for 10-bit), made from the same decode as the output. The editor links it by itself.</source>
        <translation>Junto a cada archivo que importa el editor, un proxy en una carpeta Proxy a su lado: el mismo nombre, código de tiempo, fotogramas y sonido, una imagen más pequeña en DNxHR LB (ProRes Proxy para 10 bits), hecho de la misma decodificación que la salida. El editor lo enlaza por sí mismo.</translation>
    </message>
    <message>
        <source>How large a proxy's picture is: half or quarter (default: half).</source>
        <translation>Qué tamaño tiene la imagen de un proxy: half o quarter (predeterminado: half).</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamaño</translation>
    </message>
    <message>
        <source>--proxy-size is half or quarter, not '%1'</source>
        <translation>--proxy-size es half o quarter, no '%1'</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts videos into MOV files with DNxHR video and PCM audio that DaVinci Resolve imports directly.</source>
        <translation>Convierte vídeos en archivos MOV con vídeo DNxHR y audio PCM que DaVinci Resolve importa directamente.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Video files to convert.</source>
        <translation>Archivos de vídeo que convertir.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ARCHIVO...]</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>The downloaded video is kept as '%1'.</source>
        <translation>El vídeo descargado se conserva como '%1'.</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion was stopped.</source>
        <translation>La conversión se detuvo.</translation>
    </message>
    <message>
        <source>Warning: Output file '%1' already exists. Trying '%2'.</source>
        <translation>Aviso: el archivo de salida '%1' ya existe. Probando '%2'.</translation>
    </message>
    <message>
        <source>ffmpeg was killed by signal %1.</source>
        <translation>ffmpeg murió por la señal %1.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1.</source>
        <translation>ffmpeg se detuvo con el estado de salida %1.</translation>
    </message>
    <message>
        <source>Could not convert</source>
        <translation>No se pudo convertir</translation>
    </message>
    <message>
        <source>it holds no video stream</source>
        <translation>no contiene ninguna pista de vídeo</translation>
    </message>
    <message>
        <source>missing entry '%1'</source>
        <translation>falta la entrada '%1'</translation>
    </message>
    <message>
        <source>Could not read the video stream of</source>
        <translation>No se pudo leer la pista de vídeo de</translation>
    </message>
    <message>
        <source>Not enough space: needs about %1, %2 free on %3.</source>
        <translation>No hay espacio suficiente: necesita unos %1, hay %2 libres en %3.</translation>
    </message>
    <message>
        <source>only %L1 s of %L2 s could be read; the input may be damaged</source>
        <translation>solo se pudieron leer %L1 s de %L2 s; puede que la entrada esté dañada</translation>
    </message>
    <message>
        <source>ffmpeg finished, but its output could not be saved as</source>
        <translation>ffmpeg terminó, pero su salida no se pudo guardar como</translation>
    </message>
    <message>
        <source>Warning: The output folder was renamed meanwhile; the output is '%1'.</source>
        <translation>Aviso: la carpeta de salida se renombró entretanto; la salida es '%1'.</translation>
    </message>
    <message>
        <source>Warning: Output file '%1' appeared meanwhile. Using '%2'.</source>
        <translation>Aviso: el archivo de salida '%1' apareció entretanto. Se usa '%2'.</translation>
    </message>
    <message>
        <source>Could not write the encoder's log '%1': %2</source>
        <translation>No se pudo escribir el registro del codificador '%1': %2</translation>
    </message>
    <message>
        <source>FFmpeg not found. Please ensure FFmpeg is installed and in your PATH.</source>
        <translation>No se encontró FFmpeg. Compruebe que FFmpeg está instalado y en su PATH.</translation>
    </message>
    <message>
        <source>name shortened to fit the file system</source>
        <translation>nombre acortado para que quepa en el sistema de archivos</translation>
    </message>
    <message>
        <source>the input changed while it was read; convert it again when it is complete</source>
        <translation>la entrada cambió mientras se leía; conviértala de nuevo cuando esté completa</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: the disk is full.</source>
        <translation>ffmpeg se detuvo con el estado de salida %1: el disco está lleno.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: the file grew larger than the output folder's file system takes (FAT32: 4 GB).</source>
        <translation>ffmpeg se detuvo con el estado de salida %1: el archivo creció más de lo que admite el sistema de archivos de la carpeta de salida (FAT32: 4 GB).</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: permission denied.</source>
        <translation>ffmpeg se detuvo con el estado de salida %1: permiso denegado.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: %2.</source>
        <translation>ffmpeg se detuvo con el estado de salida %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder for the proxy</source>
        <translation>No se pudo crear la carpeta del proxy</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un archivo con ese nombre estorba</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Converting videos</source>
        <translation>Convirtiendo vídeos</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Video and sound (%1)</source>
        <translation>Vídeo y sonido (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Show %1 in the file manager</source>
        <translation>Mostrar %1 en el gestor de archivos</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Mostrar el registro</translation>
    </message>
    <message>
        <source>Show Log: %1</source>
        <translation>Mostrar el registro: %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Nothing to open it with</source>
        <translation>Nada con qué abrirlo</translation>
    </message>
    <message>
        <source>This desktop has no program that opens '%1'.</source>
        <translation>Este escritorio no tiene ningún programa que abra '%1'.</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>the server stopped sending</source>
        <translation>el servidor dejó de enviar</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>La descarga falló</translation>
    </message>
    <message>
        <source>'%1' is not a folder.</source>
        <translation>'%1' no es una carpeta.</translation>
    </message>
    <message>
        <source>yt-dlp did not report the file it downloaded.</source>
        <translation>yt-dlp no indicó el archivo que descargó.</translation>
    </message>
    <message>
        <source>yt-dlp not found. Please ensure yt-dlp is installed and in your PATH.</source>
        <translation>No se encontró yt-dlp. Compruebe que yt-dlp está instalado y en su PATH.</translation>
    </message>
</context>
<context>
    <name>EncoderCommand</name>
    <message>
        <source>10-bit input made 8-bit at %1 quality</source>
        <translation>entrada de 10 bits pasada a 8 bits en calidad %1</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexta</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>séptima</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>octava</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>novena</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>décima</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>n.º %1</translation>
    </message>
    <message>
        <source>%1 video stream, %2x%3, not carried</source>
        <translation>%1 pista de vídeo, %2x%3, no incluida</translation>
    </message>
    <message>
        <source>alpha kept as ProRes 4444</source>
        <translation>canal alfa conservado como ProRes 4444</translation>
    </message>
    <message>
        <source>video copied</source>
        <translation>vídeo copiado</translation>
    </message>
    <message>
        <source>enlarged from %1x%2 to %3x%4, the smallest size DNxHR takes</source>
        <translation>ampliado de %1x%2 a %3x%4, el tamaño más pequeño que admite DNxHR</translation>
    </message>
    <message>
        <source>one WAV for each of its %1 sound tracks</source>
        <translation>un WAV por cada una de sus %1 pistas de sonido</translation>
    </message>
    <message>
        <source>cover picture not carried</source>
        <translation>imagen de portada no incluida</translation>
    </message>
    <message>
        <source>%1 cover pictures not carried</source>
        <translation>%1 imágenes de portada no incluidas</translation>
    </message>
    <message>
        <source>1 subtitle track not carried</source>
        <translation>1 pista de subtítulos no incluida</translation>
    </message>
    <message>
        <source>%1 subtitle tracks not carried</source>
        <translation>%1 pistas de subtítulos no incluidas</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1 '%2'</source>
        <translation>%1 '%2'</translation>
    </message>
</context>
<context>
    <name>FolderWatch</name>
    <message>
        <source>'%1' is not a folder</source>
        <translation>'%1' no es una carpeta</translation>
    </message>
    <message>
        <source>'%1' cannot be read: %2</source>
        <translation>'%1' no se puede leer: %2</translation>
    </message>
    <message numerus="yes">
        <source>The system does not tell of changes in '%1'; it is looked at every %n seconds.</source>
        <translation>
            <numerusform>El sistema no avisa de los cambios en '%1'; se revisa cada %n segundo.</numerusform>
            <numerusform>El sistema no avisa de los cambios en '%1'; se revisa cada %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputPreview</name>
    <message>
        <source>sound only</source>
        <translation>solo sonido</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>ninguna pista de vídeo</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nada que convertir</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>rewrap</source>
        <translation>reempaquetar</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>tamaño desconocido</translation>
    </message>
    <message>
        <source>proxy %1x%2, %3</source>
        <translation>proxy %1x%2, %3</translation>
    </message>
    <message>
        <source>proxy only</source>
        <translation>solo proxy</translation>
    </message>
    <message>
        <source>%1 + proxy</source>
        <translation>%1 + proxy</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>The log cannot be read: %1</source>
        <translation>No se puede leer el registro: %1</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the whole log</source>
        <translation>Copiar todo el registro</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>[the first %1 are left out; Open in Editor shows them]</source>
        <translation>[se omiten los primeros %1; «Abrir en el editor» los muestra]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>Using URL</source>
        <translation>Usando URL</translation>
    </message>
    <message>
        <source>No directory selected</source>
        <translation>Ninguna carpeta seleccionada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Video Converter</source>
        <translation>Video Converter</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Cookies from Browser:</source>
        <translation>Cookies del navegador:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>'%1' was still to convert when Video Converter last closed. Put it back in the list?</source>
        <translation>'%1' quedaba por convertir cuando Video Converter se cerró por última vez. ¿Volver a ponerlo en la lista?</translation>
    </message>
    <message>
        <source>%1 files were still to convert when Video Converter last closed. Put them back in the list?</source>
        <translation>Quedaban %1 archivos por convertir cuando Video Converter se cerró por última vez. ¿Volver a ponerlos en la lista?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please select a file or enter a URL.</source>
        <translation>Seleccione un archivo o escriba una URL.</translation>
    </message>
    <message>
        <source>Please select an output directory.</source>
        <translation>Seleccione una carpeta de salida.</translation>
    </message>
    <message>
        <source>'%1' was converted already. Convert it again?</source>
        <translation>'%1' ya se convirtió. ¿Convertirlo de nuevo?</translation>
    </message>
    <message>
        <source>Nothing to convert</source>
        <translation>Nada que convertir</translation>
    </message>
    <message>
        <source>Every file in the list is converted or imports as it is. To convert a file again, choose Convert Again in its row's menu.</source>
        <translation>Cada archivo de la lista está convertido o se importa tal cual. Para convertir un archivo de nuevo, elija «Convertir de nuevo» en el menú de su fila.</translation>
    </message>
    <message>
        <source>Not enough room</source>
        <translation>No hay espacio suficiente</translation>
    </message>
    <message>
        <source>The outputs need about %1, but only %2 is free in '%3'. Start anyway?</source>
        <translation>Las salidas necesitan unos %1, pero solo hay %2 libres en '%3'. ¿Empezar de todos modos?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Cancellation requested...</source>
        <translation>Cancelación solicitada...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Downloading video...</source>
        <translation>Descargando el vídeo...</translation>
    </message>
    <message>
        <source>Converting video...</source>
        <translation>Convirtiendo el vídeo...</translation>
    </message>
    <message>
        <source>Converting %1 · %2 of %3 done</source>
        <translation>Convirtiendo %1 · %2 de %3 listos</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>A conversion is running. Stop it and close?</source>
        <translation>Hay una conversión en curso. ¿Detenerla y cerrar?</translation>
    </message>
    <message>
        <source>A conversion is running. Stop it?</source>
        <translation>Hay una conversión en curso. ¿Detenerla?</translation>
    </message>
    <message>
        <source>by quelbany</source>
        <translation>por quelbany</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Switch between the dark and the light appearance</source>
        <translation>Cambiar entre el aspecto oscuro y el claro</translation>
    </message>
    <message>
        <source>Chosen video files</source>
        <translation>Archivos de vídeo elegidos</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Archivos que convertir</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Quitar los archivos seleccionados</translation>
    </message>
    <message>
        <source>Take the selected files out of the queue (Delete)</source>
        <translation>Sacar los archivos seleccionados de la cola (Supr)</translation>
    </message>
    <message>
        <source>Retry the failed files</source>
        <translation>Reintentar los archivos fallidos</translation>
    </message>
    <message>
        <source>Convert again the files that failed or were stopped</source>
        <translation>Convertir de nuevo los archivos que fallaron o se detuvieron</translation>
    </message>
    <message>
        <source>Room for the outputs</source>
        <translation>Espacio para las salidas</translation>
    </message>
    <message>
        <source>Web address of a video</source>
        <translation>Dirección web de un vídeo</translation>
    </message>
    <message>
        <source>A web address to download and convert; Return converts it</source>
        <translation>Una dirección web para descargar y convertir; Intro la convierte</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Cookies from browser</source>
        <translation>Cookies del navegador</translation>
    </message>
    <message>
        <source>The browser whose cookies yt-dlp may use, for videos that need a login</source>
        <translation>El navegador cuyas cookies puede usar yt-dlp, para vídeos que piden iniciar sesión</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Choose the folder for the converted files</source>
        <translation>Elegir la carpeta para los archivos convertidos</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Convert the chosen files or the web address (Ctrl+Return)</source>
        <translation>Convertir los archivos elegidos o la dirección web (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the conversion and remove its unfinished output</source>
        <translation>Detener la conversión y quitar su salida a medias</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Hold the conversion still, freeing the processor; Resume goes on from there (Pause key)</source>
        <translation>Detener la conversión y liberar el procesador; «Reanudar» sigue desde ahí (tecla Pausa)</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Al terminar</translation>
    </message>
    <message>
        <source>What happens once this conversion has ended by itself: nothing, quit the program (a notification says how it ended) or suspend the computer</source>
        <translation>Qué pasa cuando esta conversión ha terminado por sí sola: nada, salir del programa (una notificación dice cómo terminó) o suspender el ordenador</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Página del proyecto</translation>
    </message>
    <message>
        <source>Open the project page in the browser</source>
        <translation>Abrir la página del proyecto en el navegador</translation>
    </message>
    <message>
        <source>What each level gives, for video up to 1080 lines (taller video gets the next profile up):
low: DNxHR LB, 8-bit 4:2:2, about 350 MB per minute of 1080p30
medium: DNxHR SQ, 8-bit 4:2:2, about 1.1 GB per minute
high: DNxHR HQ, 8-bit 4:2:2, about 1.7 GB per minute
archive: DNxHR HQX, 10-bit 4:2:2, about 1.7 GB per minute
10-bit and HDR video stays 10-bit (DNxHR HQX) at medium and high; low makes it 8-bit.
DNxHD, DNxHR and ProRes video is copied as it is, whatever the level.</source>
        <translation>Lo que da cada nivel, para vídeo de hasta 1080 líneas (el vídeo más alto recibe el perfil siguiente):
baja: DNxHR LB, 8 bits 4:2:2, unos 350 MB por minuto de 1080p30
media: DNxHR SQ, 8 bits 4:2:2, unos 1,1 GB por minuto
alta: DNxHR HQ, 8 bits 4:2:2, unos 1,7 GB por minuto
archivo: DNxHR HQX, 10 bits 4:2:2, unos 1,7 GB por minuto
El vídeo de 10 bits y HDR sigue en 10 bits (DNxHR HQX) con calidad media y alta; la calidad baja lo pasa a 8 bits.
El vídeo DNxHD, DNxHR y ProRes se copia tal cual, sea cual sea el nivel.</translation>
    </message>
    <message>
        <source>What the files are for; only what it cannot read or play is converted.
DaVinci Resolve (free): reads DNxHR, DNxHD and ProRes video and PCM sound (WAV, AIFF, MP3 files).
DaVinci Resolve Studio: also reads H.264 and H.265 video, so their sound alone is converted.
Neither reads AAC, Opus, Vorbis or FLAC sound.
Web and phones (MP4): the way back, for an edit's render. H.264 and AAC that play everywhere,
HDR as H.265; named NAME_web.mp4. The quality chooses a smaller or a better file.</source>
        <translation>Para qué son los archivos; solo se convierte lo que no puede leer o reproducir.
DaVinci Resolve (gratuito): lee vídeo DNxHR, DNxHD y ProRes y sonido PCM (archivos WAV, AIFF, MP3).
DaVinci Resolve Studio: lee también vídeo H.264 y H.265, así que solo se convierte su sonido.
Ninguno lee sonido AAC, Opus, Vorbis o FLAC.
Web y móviles (MP4): el camino de vuelta, para el render de una edición. H.264 y AAC que se reproducen en todas partes,
HDR como H.265; llamado NAME_web.mp4. La calidad elige un archivo más pequeño o mejor.</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add one or more video or sound files to the list (Ctrl+O)</source>
        <translation>Añadir uno o más archivos de vídeo o sonido a la lista (Ctrl+O)</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Añadir una carpeta</translation>
    </message>
    <message>
        <source>Add the video and sound files of a folder and its subfolders to the list</source>
        <translation>Añadir a la lista los archivos de vídeo y sonido de una carpeta y sus subcarpetas</translation>
    </message>
    <message>
        <source>Clear the finished files</source>
        <translation>Quitar los archivos terminados</translation>
    </message>
    <message>
        <source>Take the converted files out of the list</source>
        <translation>Quitar de la lista los archivos convertidos</translation>
    </message>
    <message>
        <source>Your Videos folder, until you choose another: %1</source>
        <translation>Su carpeta Vídeos, hasta que elija otra: %1</translation>
    </message>
    <message numerus="yes">
        <source>Convert %n</source>
        <translation>
            <numerusform>Convertir %n</numerusform>
            <numerusform>Convertir %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Folder…</source>
        <translation>Vigilar una carpeta…</translation>
    </message>
    <message>
        <source>Watch a folder</source>
        <translation>Vigilar una carpeta</translation>
    </message>
    <message>
        <source>Cannot watch: %1</source>
        <translation>No se puede vigilar: %1</translation>
    </message>
    <message>
        <source>The watched folder '%1' is gone.</source>
        <translation>La carpeta vigilada '%1' ya no está.</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Dejar de vigilar</translation>
    </message>
    <message>
        <source>Watching '%1': what arrives there is converted. Stop Watching ends it and stops the file it is converting.</source>
        <translation>Vigilando '%1': lo que llega allí se convierte. «Dejar de vigilar» lo termina y detiene el archivo que está convirtiendo.</translation>
    </message>
    <message>
        <source>Convert every video or sound file that arrives in a folder, once it is complete, until you stop watching; kept when the program starts again</source>
        <translation>Convertir cada archivo de vídeo o sonido que llega a una carpeta, en cuanto está completo, hasta que deje de vigilar; se mantiene cuando el programa vuelve a iniciarse</translation>
    </message>
    <message>
        <source>Watching '%1': what arrives there joins the list and is converted.</source>
        <translation>Vigilando '%1': lo que llega allí se añade a la lista y se convierte.</translation>
    </message>
    <message>
        <source>Make proxies</source>
        <translation>Crear proxies</translation>
    </message>
    <message>
        <source>Beside every file DaVinci Resolve will import, a proxy in a Proxy folder next to it: the same name, timecode, frames and sound, half the size, in DNxHR LB (ProRes Proxy for 10-bit). Resolve links it by itself.</source>
        <translation>Junto a cada archivo que DaVinci Resolve importará, un proxy en una carpeta Proxy a su lado: el mismo nombre, código de tiempo, fotogramas y sonido, a la mitad de tamaño, en DNxHR LB (ProRes Proxy para 10 bits). Resolve lo enlaza por sí mismo.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>Could not read</source>
        <translation>No se pudo leer</translation>
    </message>
    <message>
        <source>ffprobe output is not valid JSON: %1 at offset %2</source>
        <translation>la salida de ffprobe no es JSON válido: %1 en la posición %2</translation>
    </message>
    <message>
        <source>ffprobe output is not a JSON object</source>
        <translation>la salida de ffprobe no es un objeto JSON</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>MenuWord</name>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>OutputSize</name>
    <message>
        <source>%L1 GB</source>
        <translation>%L1 GB</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>under 1 MB</source>
        <translation>menos de 1 MB</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>unos %1</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 bytes</translation>
    </message>
</context>
<context>
    <name>PictureTiming</name>
    <message>
        <source>deinterlaced to %1p</source>
        <translation>desentrelazado a %1p</translation>
    </message>
    <message>
        <source>deinterlaced</source>
        <translation>desentrelazado</translation>
    </message>
    <message>
        <source>missing frames filled in at %1 fps</source>
        <translation>fotogramas que faltaban rellenados a %1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>variable frame rate made constant %1 fps</source>
        <translation>fotogramas por segundo variables hechos constantes a %1</translation>
    </message>
    <message>
        <source>progressive pictures stored as fields kept at %1p</source>
        <translation>imágenes progresivas guardadas como campos conservadas a %1p</translation>
    </message>
    <message>
        <source>progressive pictures stored as fields kept</source>
        <translation>imágenes progresivas guardadas como campos conservadas</translation>
    </message>
    <message>
        <source>film frames recovered from pulldown at %1p</source>
        <translation>fotogramas de cine recuperados del pulldown a %1p</translation>
    </message>
    <message>
        <source>film frames recovered from pulldown</source>
        <translation>fotogramas de cine recuperados del pulldown</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>the free edition</source>
        <translation>la edición gratuita</translation>
    </message>
    <message>
        <source>%1 video with uneven frame times: copied, it would keep them; converted</source>
        <translation>vídeo %1 con fotogramas a intervalos irregulares: copiado, los conservaría; convertido</translation>
    </message>
    <message>
        <source>interlaced %1 video: copied, it would keep its fields; converted</source>
        <translation>vídeo %1 entrelazado: copiado, conservaría sus campos; convertido</translation>
    </message>
    <message>
        <source>%1 video in %2: Studio reads 8 or 10 bits, 4:2:0 or 4:2:2 only; converted</source>
        <translation>vídeo %1 en %2: Studio solo lee 8 o 10 bits, 4:2:0 o 4:2:2; convertido</translation>
    </message>
    <message>
        <source>%1 video, %2 audio: %3 reads neither; both converted</source>
        <translation>vídeo %1, sonido %2: %3 no lee ninguno de los dos; ambos convertidos</translation>
    </message>
    <message>
        <source>%1 video: %2 does not read it; converted</source>
        <translation>vídeo %1: %2 no lo lee; convertido</translation>
    </message>
    <message>
        <source>%1 video is read by %2; %3 audio is not: sound converted, video kept</source>
        <translation>%2 lee el vídeo %1, pero no el sonido %3: sonido convertido, vídeo conservado</translation>
    </message>
    <message>
        <source>%1, no sound</source>
        <translation>%1, sin sonido</translation>
    </message>
    <message>
        <source>%1 and PCM</source>
        <translation>%1 y PCM</translation>
    </message>
    <message>
        <source>%1 in a .%2 file: rewrapped as a MOV, nothing converted</source>
        <translation>%1 en un archivo .%2: reempaquetado como MOV, nada convertido</translation>
    </message>
    <message>
        <source>%1: imports as it is</source>
        <translation>%1: se importa tal cual</translation>
    </message>
    <message>
        <source>%1 sound: imports as it is</source>
        <translation>sonido %1: se importa tal cual</translation>
    </message>
    <message>
        <source>PCM sound in a file the editor does not open: rewrapped as WAV</source>
        <translation>sonido PCM en un archivo que el editor no abre: reempaquetado como WAV</translation>
    </message>
    <message>
        <source>%1 sound: %2 does not read it; converted to WAV</source>
        <translation>sonido %1: %2 no lo lee; convertido a WAV</translation>
    </message>
    <message>
        <source>%1 HDR %2 video: converted to H.265 Main 10, HDR kept</source>
        <translation>vídeo %2 HDR %1: convertido a H.265 Main 10, se conserva el HDR</translation>
    </message>
    <message>
        <source>interlaced H.264 video: players would show its fields; converted</source>
        <translation>vídeo H.264 entrelazado: los reproductores mostrarían sus campos; convertido</translation>
    </message>
    <message>
        <source>H.264 video with uneven frame times: converted to a steady rate</source>
        <translation>vídeo H.264 con fotogramas a intervalos irregulares: convertido a fotogramas por segundo constantes</translation>
    </message>
    <message>
        <source>H.264 video in %1: phones play 8-bit 4:2:0 only; converted</source>
        <translation>vídeo H.264 en %1: los móviles solo reproducen 8 bits 4:2:0; convertido</translation>
    </message>
    <message>
        <source>H.264 video stored turned: some players would show it on its side; converted upright</source>
        <translation>vídeo H.264 guardado girado: algunos reproductores lo mostrarían de lado; convertido en vertical correcto</translation>
    </message>
    <message>
        <source>%1 video, %2 audio: converted to H.264 and AAC</source>
        <translation>vídeo %1, sonido %2: convertidos a H.264 y AAC</translation>
    </message>
    <message>
        <source>%1 video: converted to H.264</source>
        <translation>vídeo %1: convertido a H.264</translation>
    </message>
    <message>
        <source>%1 in an MP4: plays as it is</source>
        <translation>%1 en un MP4: se reproduce tal cual</translation>
    </message>
    <message>
        <source>%1 with the index at the end: rewrapped with it in front, nothing converted</source>
        <translation>%1 con el índice al final: reempaquetado con el índice delante, nada convertido</translation>
    </message>
    <message>
        <source>%1 in a .%2 file: rewrapped as an MP4, nothing converted</source>
        <translation>%1 en un archivo .%2: reempaquetado como MP4, nada convertido</translation>
    </message>
    <message>
        <source>Web and phones (MP4)</source>
        <translation>Web y móviles (MP4)</translation>
    </message>
    <message>
        <source>neither picture nor sound</source>
        <translation>ni imagen ni sonido</translation>
    </message>
    <message>
        <source>sound alone, no picture to make a video of</source>
        <translation>solo sonido, sin imagen para hacer un vídeo</translation>
    </message>
    <message>
        <source>ready: plays as it is</source>
        <translation>listo: se reproduce tal cual</translation>
    </message>
    <message>
        <source>ready: imports as it is</source>
        <translation>listo: se importa tal cual</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>tal cual</translation>
    </message>
    <message>
        <source>sound only</source>
        <translation>solo sonido</translation>
    </message>
    <message>
        <source>convert</source>
        <translation>convertir</translation>
    </message>
    <message>
        <source>to WAV</source>
        <translation>a WAV</translation>
    </message>
    <message>
        <source>rewrap</source>
        <translation>reempaquetar</translation>
    </message>
    <message>
        <source>%1 (no known profile)</source>
        <translation>%1 (sin perfil conocido)</translation>
    </message>
    <message>
        <source>%1 (no decoder set-up)</source>
        <translation>%1 (sin configuración del decodificador)</translation>
    </message>
    <message>
        <source>%1 video plays everywhere; %2 audio does not: sound converted to AAC, video kept</source>
        <translation>el vídeo %1 se reproduce en todas partes; el sonido %2 no: sonido convertido a AAC, vídeo conservado</translation>
    </message>
    <message>
        <source>%1 and AAC</source>
        <translation>%1 y AAC</translation>
    </message>
</context>
<context>
    <name>ProbeHelper</name>
    <message>
        <source>Reading the file was stopped.</source>
        <translation>La lectura del archivo se detuvo.</translation>
    </message>
    <message>
        <source>no answer from reading it within %1 s</source>
        <translation>sin respuesta al leerlo en %1 s</translation>
    </message>
</context>
<context>
    <name>Probes</name>
    <message>
        <source>the picture, %1x%2, is too large to be read</source>
        <translation>la imagen, %1x%2, es demasiado grande para leerse</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>The queue could not be kept in '%1': %2.</source>
        <translation>La cola no se pudo guardar en '%1': %2.</translation>
    </message>
    <message>
        <source>The kept queue '%1' could not be read; it was moved to '%2'.</source>
        <translation>La cola guardada '%1' no se pudo leer; se movió a '%2'.</translation>
    </message>
    <message>
        <source>The kept queue '%1' could not be read, nor moved aside: %2.</source>
        <translation>La cola guardada '%1' no se pudo leer ni apartar: %2.</translation>
    </message>
    <message>
        <source>This window's queue is not kept: another Video Converter window keeps its queue.</source>
        <translation>La cola de esta ventana no se guarda: otra ventana de Video Converter guarda la suya.</translation>
    </message>
    <message>
        <source>The kept queue '%1' was not used: %2.</source>
        <translation>La cola guardada '%1' no se ha usado: %2.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is too large to be a queue</source>
        <translation>es demasiado grande para ser una cola</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>converting %1%</source>
        <translation>convirtiendo %1%</translation>
    </message>
    <message>
        <source>converted: %1</source>
        <translation>convertido: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>sin empezar</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>leyendo...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>rewrapped: %1</source>
        <translation>reempaquetado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>%n convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to convert</source>
        <translation>
            <numerusform>%n por convertir</numerusform>
            <numerusform>%n por convertir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound only</source>
        <translation>
            <numerusform>%n solo sonido</numerusform>
            <numerusform>%n solo sonido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to WAV</source>
        <translation>
            <numerusform>%n a WAV</numerusform>
            <numerusform>%n a WAV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to rewrap</source>
        <translation>
            <numerusform>%n por reempaquetar</numerusform>
            <numerusform>%n por reempaquetar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n listo</numerusform>
            <numerusform>%n listos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n ilegible</numerusform>
            <numerusform>%n ilegibles</numerusform>
        </translation>
    </message>
    <message>
        <source>but %1</source>
        <translation>pero %1</translation>
    </message>
    <message>
        <source>converted earlier: %1</source>
        <translation>convertido antes: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n proxies to make</source>
        <translation>
            <numerusform>%n proxy por crear</numerusform>
            <numerusform>%n proxies por crear</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Select all files</source>
        <translation>Seleccionar todos los archivos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Reintentar fallidos</translation>
    </message>
    <message>
        <source>Open Output</source>
        <translation>Abrir la salida</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Mostrar el registro</translation>
    </message>
    <message>
        <source>Convert Again</source>
        <translation>Convertir de nuevo</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Quitar terminados</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n archivo: %1</numerusform>
            <numerusform>%n archivos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 en total</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>%1 free in %2</source>
        <translation>%1 libres en %2</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>no cabe</translation>
    </message>
</context>
<context>
    <name>RunStatusView</name>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>Al terminar:</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>%p%  ·  paused</source>
        <translation>%p%  ·  en pausa</translation>
    </message>
    <message>
        <source>%p%  ·  %1 left</source>
        <translation>%p%  ·  quedan %1</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1: ready as it was</source>
        <translation>%1: listo tal como estaba</translation>
    </message>
    <message>
        <source>Ready as it is: nothing to convert</source>
        <translation>Listo tal cual: nada que convertir</translation>
    </message>
    <message>
        <source>Nothing to convert</source>
        <translation>Nada que convertir</translation>
    </message>
    <message>
        <source>Ready as it was</source>
        <translation>Listo tal como estaba</translation>
    </message>
    <message>
        <source>%1 needs no conversion</source>
        <translation>%1 no necesita conversión</translation>
    </message>
    <message>
        <source>%1 is ready as it is; nothing was written.

%2.</source>
        <translation>%1 está listo tal cual; no se escribió nada.

%2.</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
    <message>
        <source>Conversion successful!</source>
        <translation>¡Conversión correcta!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>La conversión falló</translation>
    </message>
    <message>
        <source>Conversion cancelled.</source>
        <translation>Conversión cancelada.</translation>
    </message>
    <message>
        <source>Stopped: %1 converted and kept, %2 not converted</source>
        <translation>Detenido: %1 convertidos y conservados, %2 sin convertir</translation>
    </message>
    <message>
        <source>All %1 files were converted into %2</source>
        <translation>Los %1 archivos se convirtieron en %2</translation>
    </message>
    <message>
        <source>All %1 files import as they are; nothing was written</source>
        <translation>Los %1 archivos se importan tal cual; no se escribió nada</translation>
    </message>
    <message>
        <source>All %1 files are ready: %2 converted into %3, %4 as they were</source>
        <translation>Los %1 archivos están listos: %2 convertidos en %3, %4 tal como estaban</translation>
    </message>
    <message>
        <source>%1 of %2 files converted; %3 failed</source>
        <translation>%1 de %2 archivos convertidos; %3 fallidos</translation>
    </message>
    <message>
        <source>Conversion finished with problems</source>
        <translation>Conversión terminada con problemas</translation>
    </message>
    <message>
        <source>%1 of %2 converted</source>
        <translation>%1 de %2 convertidos</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fallidos: %2</translation>
    </message>
    <message>
        <source>ready as it was</source>
        <translation>listo tal como estaba</translation>
    </message>
    <message>
        <source>converted in %1 to %2</source>
        <translation>convertido en %1 a %2</translation>
    </message>
    <message>
        <source>failed after %1: %2</source>
        <translation>falló tras %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>rewrapped in %1 to %2</source>
        <translation>reempaquetado en %1 a %2</translation>
    </message>
    <message>
        <source>converted, but %1</source>
        <translation>convertido, pero %1</translation>
    </message>
    <message>
        <source>%1: %2 (log: %3)</source>
        <translation>%1: %2 (registro: %3)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n lines of log:</source>
        <translation>
            <numerusform>Final del registro, %n línea:</numerusform>
            <numerusform>Final del registro, %n líneas:</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole log: %1</source>
        <translation>El registro completo: %1</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <translation>¡Conversión completada con éxito!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>No se pudo convertir %n de %1 archivos.</numerusform>
            <numerusform>No se pudieron convertir %n de %1 archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted:</source>
        <translation>
            <numerusform>No se pudo convertir %n de %1 archivos:</numerusform>
            <numerusform>No se pudieron convertir %n de %1 archivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished with problems: %1</source>
        <translation>Terminado con problemas: %1</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Fallidos:</translation>
    </message>
    <message>
        <source>Converted:</source>
        <translation>Convertidos:</translation>
    </message>
    <message>
        <source>but %1</source>
        <translation>pero %1</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>listing</comment>
        <translation>listo</translation>
    </message>
    <message>
        <source>rewrapped</source>
        <comment>listing</comment>
        <translation>reempaquetado</translation>
    </message>
    <message>
        <source>converted</source>
        <comment>listing</comment>
        <translation>convertido</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>listing</comment>
        <translation>fallido</translation>
    </message>
    <message>
        <source>interrupted</source>
        <comment>listing</comment>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>not started</source>
        <comment>listing</comment>
        <translation>sin empezar</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>%1: converted earlier: %2</source>
        <translation>%1: convertido antes: %2</translation>
    </message>
    <message>
        <source>Converted earlier: nothing to convert</source>
        <translation>Convertido antes: nada que convertir</translation>
    </message>
    <message>
        <source>Converted earlier</source>
        <translation>Convertido antes</translation>
    </message>
    <message>
        <source>%1 was converted earlier</source>
        <translation>%1 se convirtió antes</translation>
    </message>
    <message>
        <source>%1 was converted earlier into %2; nothing was written.

To make it again, choose Convert Again in its row's menu.</source>
        <translation>%1 se convirtió antes en %2; no se escribió nada.

Para hacerlo de nuevo, elija «Convertir de nuevo» en el menú de su fila.</translation>
    </message>
    <message>
        <source>already converted: %1</source>
        <translation>ya convertido: %1</translation>
    </message>
    <message>
        <source>earlier</source>
        <comment>listing</comment>
        <translation>antes</translation>
    </message>
    <message>
        <source>%1: ready as it was, its proxy written to %2</source>
        <translation>%1: listo tal como estaba, su proxy escrito en %2</translation>
    </message>
    <message>
        <source>ready as it was, its proxy written in %1 to %2</source>
        <translation>listo tal como estaba, su proxy escrito en %1 en %2</translation>
    </message>
</context>
<context>
    <name>SoundTiming</name>
    <message>
        <source>%1 s of sound before the first picture left out</source>
        <translation>%1 s de sonido antes de la primera imagen omitidos</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps in the sound (%1 s) filled with silence</source>
        <translation>
            <numerusform>%n hueco en el sonido (%1 s) rellenado con silencio</numerusform>
            <numerusform>%n huecos en el sonido (%1 s) rellenados con silencio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceIdentity</name>
    <message>
        <source>Could not read</source>
        <translation>No se pudo leer</translation>
    </message>
</context>
<context>
    <name>SystemPath</name>
    <message>
        <source>it is not a full path</source>
        <translation>no es una ruta completa</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>es una tubería con nombre</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>el archivo ya no está</translation>
    </message>
</context>
<context>
    <name>ToolRunner</name>
    <message>
        <source>No such program: '%1'</source>
        <translation>No existe el programa: '%1'</translation>
    </message>
    <message>
        <source>Command '%1' was stopped.</source>
        <translation>La orden '%1' se detuvo.</translation>
    </message>
    <message>
        <source>Could not start '%1': %2</source>
        <translation>No se pudo iniciar '%1': %2</translation>
    </message>
    <message>
        <source>Command '%1' died with signal %2.</source>
        <translation>La orden '%1' murió con la señal %2.</translation>
    </message>
    <message>
        <source>Command '%1' returned non-zero exit status %2.</source>
        <translation>La orden '%1' terminó con el estado de salida %2.</translation>
    </message>
    <message>
        <source>Command '%1' ended before it was given its input.</source>
        <translation>La orden '%1' terminó antes de recibir su entrada.</translation>
    </message>
</context>
<context>
    <name>UnfinishedFile</name>
    <message>
        <source>Could not create a file in '%1': %2</source>
        <translation>No se pudo crear un archivo en '%1': %2</translation>
    </message>
    <message>
        <source>Warning: Could not give '%1' the date of '%2': %3</source>
        <translation>Aviso: no se pudo dar a '%1' la fecha de '%2': %3</translation>
    </message>
    <message>
        <source>Could not open the folder '%1': %2</source>
        <translation>No se pudo abrir la carpeta '%1': %2</translation>
    </message>
    <message>
        <source>%1; the finished encode could not be removed either and is left as '%2'</source>
        <translation>%1; tampoco se pudo quitar la codificación terminada, que queda como '%2'</translation>
    </message>
    <message>
        <source>Warning: Removed '%1', left unfinished by a run that ended without cleaning up.</source>
        <translation>Aviso: se ha eliminado '%1', que dejó a medias una ejecución que terminó sin limpiar.</translation>
    </message>
</context>
<context>
    <name>WorkingFiles</name>
    <message>
        <source>Could not create the folder</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>'%1' is not a folder of your own, so the encoder's files cannot be kept there.</source>
        <translation>'%1' no es una carpeta propia, así que los archivos del codificador no pueden guardarse allí.</translation>
    </message>
    <message>
        <source>Could not create the encoder's files in</source>
        <translation>No se pudieron crear los archivos del codificador en</translation>
    </message>
</context>
</TS>
