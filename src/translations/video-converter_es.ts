<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>%1: %2. Try '%1 --help'.
</source>
        <translation>%1: %2. Pruebe '%1 --help'.
</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1  downloading...  %2</source>
        <translation>%1  descargando...  %2</translation>
    </message>
    <message>
        <source> converting...</source>
        <translation> convirtiendo...</translation>
    </message>
    <message>
        <source>  %1 left</source>
        <translation>  quedan %1</translation>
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
        <source>no video files in the folders given</source>
        <translation>no hay archivos de vídeo en las carpetas indicadas</translation>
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
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Select video file </source>
        <translation>Seleccione un archivo de vídeo </translation>
    </message>
    <message>
        <source> enter URL:</source>
        <translation> escriba una URL:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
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
        <source>Output Directory:</source>
        <translation>Carpeta de salida:</translation>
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
        <source>%1 files: %2</source>
        <translation>%1 archivos: %2</translation>
    </message>
    <message>
        <source>Convert %1</source>
        <translation>Convertir %1</translation>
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
        <source>the file is no longer there</source>
        <translation>el archivo ya no está</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source> · %1 in all</source>
        <translation> · %1 en total</translation>
    </message>
    <message>
        <source> · %1 free</source>
        <translation> · %1 libres</translation>
    </message>
    <message>
        <source> · does not fit</source>
        <translation> · no cabe</translation>
    </message>
    <message>
        <source> in </source>
        <translation> en </translation>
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
</TS>
