<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChildGuardian</name>
    <message>
        <source>Warning: The child guardian holds as many files as it can; should this program be killed, '%1' may be left behind.</source>
        <translation>Attention&#xa0;: le gardien des processus enfants tient autant de fichiers qu’il peut&#xa0;; si ce programme est tué, '%1' risque de rester.</translation>
    </message>
    <message>
        <source>Warning: The child guardian has gone; should this program be killed, the programs it started may go on running.</source>
        <translation>Attention&#xa0;: le gardien des processus enfants a disparu&#xa0;; si ce programme est tué, les programmes qu’il a lancés risquent de continuer.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>downloading</source>
        <translation>téléchargement</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>conversion</translation>
    </message>
    <message>
        <source>low, medium, high or archive (default: medium).</source>
        <translation>low, medium, high ou archive (par défaut&#xa0;: medium).</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>Folder for the converted files (default: current folder).</source>
        <translation>Dossier des fichiers convertis (par défaut&#xa0;: le dossier courant).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Browser whose cookies yt-dlp may use: %1 (default: none).</source>
        <translation>Navigateur dont yt-dlp peut utiliser les cookies&#xa0;: %1 (par défaut&#xa0;: none).</translation>
    </message>
    <message>
        <source>browser</source>
        <translation>navigateur</translation>
    </message>
    <message>
        <source>How many inputs to convert at a time (default: the number of cores, at most 4).</source>
        <translation>Nombre d’entrées converties à la fois (par défaut&#xa0;: le nombre de cœurs, 4 au plus).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>What the files are for: free or studio, the edition of DaVinci Resolve (Studio reads H.264 and H.265, so their sound alone is converted), or web, an MP4 that browsers and phones play (H.264 and AAC; HDR as H.265), named NAME_web.mp4 (default: free).</source>
        <translation>La destination des fichiers&#xa0;: free ou studio, l’édition de DaVinci Resolve (Studio lit le H.264 et le H.265&#xa0;: seul leur son est alors converti), ou web, un MP4 que lisent les navigateurs et les téléphones (H.264 et AAC&#xa0;; HDR en H.265), nommé NAME_web.mp4 (par défaut&#xa0;: free).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>cible</translation>
    </message>
    <message>
        <source>List what each input would become, and why, with the sizes against the free space; convert nothing.</source>
        <translation>Indique ce que deviendrait chaque entrée, et pourquoi, avec les tailles face à l’espace libre&#xa0;; ne convertit rien.</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>A video file, a folder of them, or a web address (http:// or https://).</source>
        <translation>Un fichier vidéo, un dossier de vidéos ou une adresse web (http:// ou https://).</translation>
    </message>
    <message>
        <source>INPUT...</source>
        <translation>ENTRÉE...</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1  downloading...  %2</source>
        <translation>%1  téléchargement...  %2</translation>
    </message>
    <message>
        <source>%1: downloaded first; its plan is decided then</source>
        <translation>%1&#xa0;: téléchargée d’abord&#xa0;; son traitement est décidé ensuite</translation>
    </message>
    <message>
        <source>%1: nothing to convert: %2</source>
        <translation>%1&#xa0;: rien à convertir&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>In all: %1 to write, %2 free in %3</source>
        <translation>Au total&#xa0;: %1 à écrire, %2 libres dans %3</translation>
    </message>
    <message>
        <source>Converts video files and web videos, several at a time, into MOV files with DNxHR video and
PCM audio (16-bit, 24-bit or float, as deep as the input's) that DaVinci Resolve imports
directly, or, with --target web, an edit's render into an MP4 that browsers and phones play.

Example: %1 -q high -o ~/resolve ~/clips/*.mp4</source>
        <translation>Convertit des fichiers vidéo et des vidéos du web, plusieurs à la fois, en fichiers MOV avec une
vidéo DNxHR et un son PCM (16 bits, 24 bits ou flottant, aussi profond que celui de l’entrée) que
DaVinci Resolve importe directement, ou, avec --target web, l’export d’un montage en un MP4 que
lisent les navigateurs et les téléphones.

Exemple&#xa0;: %1 -q high -o ~/resolve ~/clips/*.mp4</translation>
    </message>
    <message>
        <source>no input given</source>
        <translation>aucune entrée indiquée</translation>
    </message>
    <message>
        <source>no video or sound files in the folders given</source>
        <translation>aucun fichier vidéo ou son dans les dossiers indiqués</translation>
    </message>
    <message>
        <source>unknown quality '%1'</source>
        <translation>qualité inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown browser '%1'</source>
        <translation>navigateur inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>output directory '%1' does not exist</source>
        <translation>le dossier de sortie «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>output directory '%1' is not a folder</source>
        <translation>le dossier de sortie «&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>unknown target '%1'</source>
        <translation>cible inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--jobs needs a whole number from 1, not '%1'</source>
        <translation>--jobs attend un nombre entier à partir de 1, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>End each result on standard output with a NUL byte instead of a line break, for xargs -0; names that hold line breaks need it.</source>
        <translation>Termine chaque résultat sur la sortie standard par un octet NUL au lieu d’un saut de ligne, pour xargs -0&#xa0;; les noms qui contiennent des sauts de ligne en ont besoin.</translation>
    </message>
    <message>
        <source>%1: %2. Try '%1 --help'.</source>
        <translation>%1&#xa0;: %2. Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>%1 converting...</source>
        <translation>%1 en conversion...</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>Convert every input, also those an earlier run converted into the output folder for the same target (which are otherwise skipped, their earlier outputs listed).</source>
        <translation>Convertir chaque entrée, même celles qu’une exécution précédente a converties dans le dossier de sortie pour la même destination (sinon elles sont sautées et leurs sorties précédentes indiquées).</translation>
    </message>
    <message>
        <source>%1: converted earlier: %2</source>
        <translation>%1&#xa0;: converti précédemment&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stay and convert every video or sound file that arrives in the folder, once it is complete, until Ctrl-C; what is there already counts as arrived.</source>
        <translation>Rester et convertir chaque fichier vidéo ou son qui arrive dans le dossier, une fois complet, jusqu’à Ctrl-C&#xa0;; ce qui s’y trouve déjà compte comme arrivé.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>--watch takes no other inputs</source>
        <translation>--watch ne prend pas d’autres entrées</translation>
    </message>
    <message>
        <source>--watch and --plan cannot go together</source>
        <translation>--watch et --plan ne vont pas ensemble</translation>
    </message>
    <message>
        <source>Cannot watch: %1</source>
        <translation>Surveillance impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Watching '%1'; Ctrl-C ends.</source>
        <translation>Surveillance de «&#xa0;%1&#xa0;»&#xa0;; Ctrl-C y met fin.</translation>
    </message>
    <message>
        <source>The watched folder '%1' is gone.</source>
        <translation>Le dossier surveillé «&#xa0;%1&#xa0;» a disparu.</translation>
    </message>
    <message>
        <source>Beside every file the editor imports, a proxy of it in a Proxy folder next to it: the same name, timecode, frames and sound, a smaller picture in DNxHR LB (ProRes Proxy for 10-bit), made from the same decode as the output. The editor links it by itself.</source>
        <translation>À côté de chaque fichier que le logiciel de montage importe, un proxy dans un dossier Proxy voisin&#xa0;: même nom, même timecode, mêmes images et même son, une image plus petite en DNxHR LB (ProRes Proxy en 10 bits), issue du même décodage que la sortie. Le logiciel le relie de lui-même.</translation>
    </message>
    <message>
        <source>How large a proxy's picture is: half or quarter (default: half).</source>
        <translation>Taille de l’image d’un proxy&#xa0;: half ou quarter (par défaut&#xa0;: half).</translation>
    </message>
    <message>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <source>--proxy-size is half or quarter, not '%1'</source>
        <translation>--proxy-size vaut half ou quarter, pas «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts videos into MOV files with DNxHR video and PCM audio that DaVinci Resolve imports directly.</source>
        <translation>Convertit des vidéos en fichiers MOV avec une vidéo DNxHR et un son PCM que DaVinci Resolve importe directement.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Video files to convert.</source>
        <translation>Fichiers vidéo à convertir.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>The downloaded video is kept as '%1'.</source>
        <translation>La vidéo téléchargée est gardée sous «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion was stopped.</source>
        <translation>La conversion a été arrêtée.</translation>
    </message>
    <message>
        <source>Warning: Output file '%1' already exists. Trying '%2'.</source>
        <translation>Attention&#xa0;: le fichier de sortie «&#xa0;%1&#xa0;» existe déjà. Essai de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>ffmpeg was killed by signal %1.</source>
        <translation>ffmpeg a été tué par le signal %1.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1.</source>
        <translation>ffmpeg s’est arrêté avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>Could not convert</source>
        <translation>Impossible de convertir</translation>
    </message>
    <message>
        <source>it holds no video stream</source>
        <translation>il ne contient aucun flux vidéo</translation>
    </message>
    <message>
        <source>missing entry '%1'</source>
        <translation>entrée «&#xa0;%1&#xa0;» manquante</translation>
    </message>
    <message>
        <source>Could not read the video stream of</source>
        <translation>Impossible de lire le flux vidéo de</translation>
    </message>
    <message>
        <source>Not enough space: needs about %1, %2 free on %3.</source>
        <translation>Pas assez de place&#xa0;: il faut environ %1, %2 libres sur %3.</translation>
    </message>
    <message>
        <source>only %L1 s of %L2 s could be read; the input may be damaged</source>
        <translation>seules %L1 s sur %L2 s ont pu être lues&#xa0;; l’entrée est peut-être abîmée</translation>
    </message>
    <message>
        <source>ffmpeg finished, but its output could not be saved as</source>
        <translation>ffmpeg a terminé, mais sa sortie n’a pas pu être enregistrée sous</translation>
    </message>
    <message>
        <source>Warning: The output folder was renamed meanwhile; the output is '%1'.</source>
        <translation>Attention&#xa0;: le dossier de sortie a été renommé entre-temps&#xa0;; la sortie est «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Warning: Output file '%1' appeared meanwhile. Using '%2'.</source>
        <translation>Attention&#xa0;: le fichier de sortie «&#xa0;%1&#xa0;» est apparu entre-temps. Utilisation de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Could not write the encoder's log '%1': %2</source>
        <translation>Impossible d’écrire le journal de l’encodeur «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>FFmpeg not found. Please ensure FFmpeg is installed and in your PATH.</source>
        <translation>FFmpeg introuvable. Vérifiez que FFmpeg est installé et dans votre PATH.</translation>
    </message>
    <message>
        <source>name shortened to fit the file system</source>
        <translation>nom raccourci pour tenir dans le système de fichiers</translation>
    </message>
    <message>
        <source>the input changed while it was read; convert it again when it is complete</source>
        <translation>l’entrée a changé pendant sa lecture&#xa0;; convertissez-la à nouveau une fois complète</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: the disk is full.</source>
        <translation>ffmpeg s’est arrêté avec le code de sortie %1&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: the file grew larger than the output folder's file system takes (FAT32: 4 GB).</source>
        <translation>ffmpeg s’est arrêté avec le code de sortie %1&#xa0;: le fichier est devenu plus grand que ce qu’accepte le système de fichiers du dossier de sortie (FAT32&#xa0;: 4 Go).</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: permission denied.</source>
        <translation>ffmpeg s’est arrêté avec le code de sortie %1&#xa0;: permission refusée.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: %2.</source>
        <translation>ffmpeg s’est arrêté avec le code de sortie %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder for the proxy</source>
        <translation>Impossible de créer le dossier du proxy</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom est dans le chemin</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Converting videos</source>
        <translation>Conversion de vidéos</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Video and sound (%1)</source>
        <translation>Vidéo et son (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show %1 in the file manager</source>
        <translation>Afficher %1 dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Show Log: %1</source>
        <translation>Afficher le journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Nothing to open it with</source>
        <translation>Rien pour l’ouvrir</translation>
    </message>
    <message>
        <source>This desktop has no program that opens '%1'.</source>
        <translation>Ce bureau n’a aucun programme qui ouvre «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>the server stopped sending</source>
        <translation>le serveur a cessé d'envoyer</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>'%1' is not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier.</translation>
    </message>
    <message>
        <source>yt-dlp did not report the file it downloaded.</source>
        <translation>yt-dlp n’a pas indiqué le fichier téléchargé.</translation>
    </message>
    <message>
        <source>yt-dlp not found. Please ensure yt-dlp is installed and in your PATH.</source>
        <translation>yt-dlp introuvable. Vérifiez que yt-dlp est installé et dans votre PATH.</translation>
    </message>
</context>
<context>
    <name>EncoderCommand</name>
    <message>
        <source>10-bit input made 8-bit at %1 quality</source>
        <translation>entrée 10 bits ramenée à 8 bits en qualité %1</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sixième</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>septième</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>huitième</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>neuvième</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>dixième</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>n° %1</translation>
    </message>
    <message>
        <source>%1 video stream, %2x%3, not carried</source>
        <translation>%1 flux vidéo, %2x%3, non repris</translation>
    </message>
    <message>
        <source>alpha kept as ProRes 4444</source>
        <translation>alpha conservé en ProRes 4444</translation>
    </message>
    <message>
        <source>video copied</source>
        <translation>vidéo copiée</translation>
    </message>
    <message>
        <source>enlarged from %1x%2 to %3x%4, the smallest size DNxHR takes</source>
        <translation>agrandi de %1x%2 à %3x%4, la plus petite taille qu’accepte le DNxHR</translation>
    </message>
    <message>
        <source>one WAV for each of its %1 sound tracks</source>
        <translation>un WAV pour chacune de ses %1 pistes son</translation>
    </message>
    <message>
        <source>cover picture not carried</source>
        <translation>image de couverture non reprise</translation>
    </message>
    <message>
        <source>%1 cover pictures not carried</source>
        <translation>%1 images de couverture non reprises</translation>
    </message>
    <message>
        <source>1 subtitle track not carried</source>
        <translation>1 piste de sous-titres non reprise</translation>
    </message>
    <message>
        <source>%1 subtitle tracks not carried</source>
        <translation>%1 pistes de sous-titres non reprises</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1 '%2'</source>
        <translation>%1 «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>FolderWatch</name>
    <message>
        <source>'%1' is not a folder</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>'%1' cannot be read: %2</source>
        <translation>«&#xa0;%1&#xa0;» est illisible&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>The system does not tell of changes in '%1'; it is looked at every %n seconds.</source>
        <translation>
            <numerusform>Le système ne signale pas les changements dans «&#xa0;%1&#xa0;»&#xa0;; il est examiné toutes les %n seconde.</numerusform>
            <numerusform>Le système ne signale pas les changements dans «&#xa0;%1&#xa0;»&#xa0;; il est examiné toutes les %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputPreview</name>
    <message>
        <source>sound only</source>
        <translation>son seul</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>aucun flux vidéo</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>rien à convertir</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>rewrap</source>
        <translation>réempaqueter</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>taille inconnue</translation>
    </message>
    <message>
        <source>proxy %1x%2, %3</source>
        <translation>proxy %1x%2, %3</translation>
    </message>
    <message>
        <source>proxy only</source>
        <translation>proxy seul</translation>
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
        <translation>Le journal est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the whole log</source>
        <translation>Copier tout le journal</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>[the first %1 are left out; Open in Editor shows them]</source>
        <translation>[les premiers %1 sont omis&#xa0;; «&#xa0;Ouvrir dans l’éditeur&#xa0;» les montre]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Using URL</source>
        <translation>Adresse web utilisée</translation>
    </message>
    <message>
        <source>No directory selected</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Video Converter</source>
        <translation>Video Converter</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Pour&#xa0;:</translation>
    </message>
    <message>
        <source>Cookies from Browser:</source>
        <translation>Cookies du navigateur&#xa0;:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Mode clair</translation>
    </message>
    <message>
        <source>'%1' was still to convert when Video Converter last closed. Put it back in the list?</source>
        <translation>«&#xa0;%1&#xa0;» restait à convertir à la dernière fermeture de Video Converter. Le remettre dans la liste&#xa0;?</translation>
    </message>
    <message>
        <source>%1 files were still to convert when Video Converter last closed. Put them back in the list?</source>
        <translation>%1 fichiers restaient à convertir à la dernière fermeture de Video Converter. Les remettre dans la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please select a file or enter a URL.</source>
        <translation>Choisissez un fichier ou saisissez une adresse web.</translation>
    </message>
    <message>
        <source>Please select an output directory.</source>
        <translation>Choisissez un dossier de sortie.</translation>
    </message>
    <message>
        <source>'%1' was converted already. Convert it again?</source>
        <translation>«&#xa0;%1&#xa0;» a déjà été converti. Le convertir à nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing to convert</source>
        <translation>Rien à convertir</translation>
    </message>
    <message>
        <source>Every file in the list is converted or imports as it is. To convert a file again, choose Convert Again in its row's menu.</source>
        <translation>Chaque fichier de la liste est converti ou s’importe tel quel. Pour convertir un fichier à nouveau, choisissez «&#xa0;Convertir à nouveau&#xa0;» dans le menu de sa ligne.</translation>
    </message>
    <message>
        <source>Not enough room</source>
        <translation>Pas assez de place</translation>
    </message>
    <message>
        <source>The outputs need about %1, but only %2 is free in '%3'. Start anyway?</source>
        <translation>Les sorties demandent environ %1, mais seuls %2 sont libres dans «&#xa0;%3&#xa0;». Démarrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Cancellation requested...</source>
        <translation>Annulation demandée...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Downloading video...</source>
        <translation>Téléchargement de la vidéo...</translation>
    </message>
    <message>
        <source>Converting video...</source>
        <translation>Conversion de la vidéo...</translation>
    </message>
    <message>
        <source>Converting %1 · %2 of %3 done</source>
        <translation>Conversion de %1 · %2 sur %3 terminés</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>A conversion is running. Stop it and close?</source>
        <translation>Une conversion est en cours. L’arrêter et fermer&#xa0;?</translation>
    </message>
    <message>
        <source>A conversion is running. Stop it?</source>
        <translation>Une conversion est en cours. L’arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>by quelbany</source>
        <translation>par quelbany</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Switch between the dark and the light appearance</source>
        <translation>Basculer entre l’apparence sombre et claire</translation>
    </message>
    <message>
        <source>Chosen video files</source>
        <translation>Fichiers vidéo choisis</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Retirer les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Take the selected files out of the queue (Delete)</source>
        <translation>Retirer les fichiers sélectionnés de la file (Suppr)</translation>
    </message>
    <message>
        <source>Retry the failed files</source>
        <translation>Relancer les fichiers en échec</translation>
    </message>
    <message>
        <source>Convert again the files that failed or were stopped</source>
        <translation>Convertir à nouveau les fichiers en échec ou arrêtés</translation>
    </message>
    <message>
        <source>Room for the outputs</source>
        <translation>Place pour les sorties</translation>
    </message>
    <message>
        <source>Web address of a video</source>
        <translation>Adresse web d’une vidéo</translation>
    </message>
    <message>
        <source>A web address to download and convert; Return converts it</source>
        <translation>Une adresse web à télécharger et convertir&#xa0;; Entrée la convertit</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Logiciel de montage</translation>
    </message>
    <message>
        <source>Cookies from browser</source>
        <translation>Cookies du navigateur</translation>
    </message>
    <message>
        <source>The browser whose cookies yt-dlp may use, for videos that need a login</source>
        <translation>Le navigateur dont yt-dlp peut utiliser les cookies, pour les vidéos qui demandent une connexion</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Choose the folder for the converted files</source>
        <translation>Choisir le dossier des fichiers convertis</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Convert the chosen files or the web address (Ctrl+Return)</source>
        <translation>Convertir les fichiers choisis ou l’adresse web (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the conversion and remove its unfinished output</source>
        <translation>Arrêter la conversion et supprimer sa sortie inachevée</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hold the conversion still, freeing the processor; Resume goes on from there (Pause key)</source>
        <translation>Suspendre la conversion et libérer le processeur&#xa0;; «&#xa0;Reprendre&#xa0;» repart de là (touche Pause)</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>What happens once this conversion has ended by itself: nothing, quit the program (a notification says how it ended) or suspend the computer</source>
        <translation>Ce qui se passe quand cette conversion s’est terminée d’elle-même&#xa0;: rien, quitter le programme (une notification dit comment elle s’est terminée) ou mettre l’ordinateur en veille</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Page du projet</translation>
    </message>
    <message>
        <source>Open the project page in the browser</source>
        <translation>Ouvrir la page du projet dans le navigateur</translation>
    </message>
    <message>
        <source>What each level gives, for video up to 1080 lines (taller video gets the next profile up):
low: DNxHR LB, 8-bit 4:2:2, about 350 MB per minute of 1080p30
medium: DNxHR SQ, 8-bit 4:2:2, about 1.1 GB per minute
high: DNxHR HQ, 8-bit 4:2:2, about 1.7 GB per minute
archive: DNxHR HQX, 10-bit 4:2:2, about 1.7 GB per minute
10-bit and HDR video stays 10-bit (DNxHR HQX) at medium and high; low makes it 8-bit.
DNxHD, DNxHR and ProRes video is copied as it is, whatever the level.</source>
        <translation>Ce que donne chaque niveau, pour une vidéo jusqu’à 1080 lignes (une vidéo plus haute prend le profil au-dessus)&#xa0;:
basse&#xa0;: DNxHR LB, 8 bits 4:2:2, environ 350 Mo par minute de 1080p30
moyenne&#xa0;: DNxHR SQ, 8 bits 4:2:2, environ 1,1 Go par minute
haute&#xa0;: DNxHR HQ, 8 bits 4:2:2, environ 1,7 Go par minute
archive&#xa0;: DNxHR HQX, 10 bits 4:2:2, environ 1,7 Go par minute
Une vidéo 10 bits ou HDR reste en 10 bits (DNxHR HQX) en qualité moyenne et haute&#xa0;; la qualité basse la passe en 8 bits.
La vidéo DNxHD, DNxHR et ProRes est copiée telle quelle, quel que soit le niveau.</translation>
    </message>
    <message>
        <source>What the files are for; only what it cannot read or play is converted.
DaVinci Resolve (free): reads DNxHR, DNxHD and ProRes video and PCM sound (WAV, AIFF, MP3 files).
DaVinci Resolve Studio: also reads H.264 and H.265 video, so their sound alone is converted.
Neither reads AAC, Opus, Vorbis or FLAC sound.
Web and phones (MP4): the way back, for an edit's render. H.264 and AAC that play everywhere,
HDR as H.265; named NAME_web.mp4. The quality chooses a smaller or a better file.</source>
        <translation>La destination des fichiers&#xa0;; seul ce qu’elle ne sait pas lire est converti.
DaVinci Resolve (gratuit)&#xa0;: lit la vidéo DNxHR, DNxHD et ProRes et le son PCM (fichiers WAV, AIFF, MP3).
DaVinci Resolve Studio&#xa0;: lit aussi la vidéo H.264 et H.265, dont seul le son est alors converti.
Aucun des deux ne lit le son AAC, Opus, Vorbis ou FLAC.
Web et téléphones (MP4)&#xa0;: le chemin du retour, pour l’export d’un montage. Du H.264 et de l’AAC lus partout,
le HDR en H.265&#xa0;; nommé NAME_web.mp4. La qualité choisit un fichier plus petit ou meilleur.</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add one or more video or sound files to the list (Ctrl+O)</source>
        <translation>Ajouter un ou plusieurs fichiers vidéo ou son à la liste (Ctrl+O)</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add the video and sound files of a folder and its subfolders to the list</source>
        <translation>Ajouter à la liste les fichiers vidéo et son d’un dossier et de ses sous-dossiers</translation>
    </message>
    <message>
        <source>Clear the finished files</source>
        <translation>Retirer les fichiers terminés</translation>
    </message>
    <message>
        <source>Take the converted files out of the list</source>
        <translation>Retirer de la liste les fichiers convertis</translation>
    </message>
    <message>
        <source>Your Videos folder, until you choose another: %1</source>
        <translation>Votre dossier Vidéos, jusqu’à ce que vous en choisissiez un autre&#xa0;: %1</translation>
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
        <translation>Surveiller un dossier…</translation>
    </message>
    <message>
        <source>Watch a folder</source>
        <translation>Surveiller un dossier</translation>
    </message>
    <message>
        <source>Cannot watch: %1</source>
        <translation>Surveillance impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The watched folder '%1' is gone.</source>
        <translation>Le dossier surveillé «&#xa0;%1&#xa0;» a disparu.</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Arrêter la surveillance</translation>
    </message>
    <message>
        <source>Watching '%1': what arrives there is converted. Stop Watching ends it and stops the file it is converting.</source>
        <translation>Surveillance de «&#xa0;%1&#xa0;»&#xa0;: ce qui y arrive est converti. «&#xa0;Arrêter la surveillance&#xa0;» y met fin et arrête le fichier en cours de conversion.</translation>
    </message>
    <message>
        <source>Convert every video or sound file that arrives in a folder, once it is complete, until you stop watching; kept when the program starts again</source>
        <translation>Convertir chaque fichier vidéo ou son qui arrive dans un dossier, une fois complet, jusqu’à l’arrêt de la surveillance&#xa0;; conservé au prochain démarrage du programme</translation>
    </message>
    <message>
        <source>Watching '%1': what arrives there joins the list and is converted.</source>
        <translation>Surveillance de «&#xa0;%1&#xa0;»&#xa0;: ce qui y arrive rejoint la liste et est converti.</translation>
    </message>
    <message>
        <source>Make proxies</source>
        <translation>Créer des proxys</translation>
    </message>
    <message>
        <source>Beside every file DaVinci Resolve will import, a proxy in a Proxy folder next to it: the same name, timecode, frames and sound, half the size, in DNxHR LB (ProRes Proxy for 10-bit). Resolve links it by itself.</source>
        <translation>À côté de chaque fichier que DaVinci Resolve importera, un proxy dans un dossier Proxy voisin&#xa0;: même nom, même timecode, mêmes images et même son, deux fois plus petit, en DNxHR LB (ProRes Proxy en 10 bits). Resolve le relie de lui-même.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>Could not read</source>
        <translation>Impossible de lire</translation>
    </message>
    <message>
        <source>ffprobe output is not valid JSON: %1 at offset %2</source>
        <translation>la sortie de ffprobe n’est pas du JSON valide&#xa0;: %1 à la position %2</translation>
    </message>
    <message>
        <source>ffprobe output is not a JSON object</source>
        <translation>la sortie de ffprobe n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>MenuWord</name>
    <message>
        <source>low</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>high</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>archive</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>OutputSize</name>
    <message>
        <source>%L1 GB</source>
        <translation>%L1 Go</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 Mo</translation>
    </message>
    <message>
        <source>under 1 MB</source>
        <translation>moins de 1 Mo</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 octets</translation>
    </message>
</context>
<context>
    <name>PictureTiming</name>
    <message>
        <source>deinterlaced to %1p</source>
        <translation>désentrelacé en %1p</translation>
    </message>
    <message>
        <source>deinterlaced</source>
        <translation>désentrelacé</translation>
    </message>
    <message>
        <source>missing frames filled in at %1 fps</source>
        <translation>images manquantes comblées à %1 i/s</translation>
    </message>
    <message>
        <source>variable frame rate made constant %1 fps</source>
        <translation>cadence variable rendue constante à %1 i/s</translation>
    </message>
    <message>
        <source>progressive pictures stored as fields kept at %1p</source>
        <translation>images progressives stockées en trames conservées à %1p</translation>
    </message>
    <message>
        <source>progressive pictures stored as fields kept</source>
        <translation>images progressives stockées en trames conservées</translation>
    </message>
    <message>
        <source>film frames recovered from pulldown at %1p</source>
        <translation>images du film retrouvées sous le pulldown à %1p</translation>
    </message>
    <message>
        <source>film frames recovered from pulldown</source>
        <translation>images du film retrouvées sous le pulldown</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>the free edition</source>
        <translation>l’édition gratuite</translation>
    </message>
    <message>
        <source>%1 video with uneven frame times: copied, it would keep them; converted</source>
        <translation>vidéo %1 aux images irrégulières&#xa0;: copiée, elle le resterait&#xa0;; convertie</translation>
    </message>
    <message>
        <source>interlaced %1 video: copied, it would keep its fields; converted</source>
        <translation>vidéo %1 entrelacée&#xa0;: copiée, elle garderait ses trames&#xa0;; convertie</translation>
    </message>
    <message>
        <source>%1 video in %2: Studio reads 8 or 10 bits, 4:2:0 or 4:2:2 only; converted</source>
        <translation>vidéo %1 en %2&#xa0;: Studio ne lit que 8 ou 10 bits, 4:2:0 ou 4:2:2&#xa0;; convertie</translation>
    </message>
    <message>
        <source>%1 video, %2 audio: %3 reads neither; both converted</source>
        <translation>vidéo %1, son %2&#xa0;: %3 ne lit ni l’un ni l’autre&#xa0;; les deux convertis</translation>
    </message>
    <message>
        <source>%1 video: %2 does not read it; converted</source>
        <translation>vidéo %1&#xa0;: %2 ne la lit pas&#xa0;; convertie</translation>
    </message>
    <message>
        <source>%1 video is read by %2; %3 audio is not: sound converted, video kept</source>
        <translation>la vidéo %1 est lue par %2, le son %3 non&#xa0;: son converti, vidéo gardée</translation>
    </message>
    <message>
        <source>%1, no sound</source>
        <translation>%1, sans son</translation>
    </message>
    <message>
        <source>%1 and PCM</source>
        <translation>%1 et PCM</translation>
    </message>
    <message>
        <source>%1 in a .%2 file: rewrapped as a MOV, nothing converted</source>
        <translation>%1 dans un fichier .%2&#xa0;: remis dans un MOV, rien de converti</translation>
    </message>
    <message>
        <source>%1: imports as it is</source>
        <translation>%1&#xa0;: s’importe tel quel</translation>
    </message>
    <message>
        <source>%1 sound: imports as it is</source>
        <translation>son %1&#xa0;: s’importe tel quel</translation>
    </message>
    <message>
        <source>PCM sound in a file the editor does not open: rewrapped as WAV</source>
        <translation>son PCM dans un fichier que le logiciel de montage n’ouvre pas&#xa0;: remis en WAV</translation>
    </message>
    <message>
        <source>%1 sound: %2 does not read it; converted to WAV</source>
        <translation>son %1&#xa0;: %2 ne le lit pas&#xa0;; converti en WAV</translation>
    </message>
    <message>
        <source>%1 HDR %2 video: converted to H.265 Main 10, HDR kept</source>
        <translation>vidéo %2 HDR %1&#xa0;: convertie en H.265 Main 10, HDR conservé</translation>
    </message>
    <message>
        <source>interlaced H.264 video: players would show its fields; converted</source>
        <translation>vidéo H.264 entrelacée&#xa0;: les lecteurs en montreraient les trames&#xa0;; convertie</translation>
    </message>
    <message>
        <source>H.264 video with uneven frame times: converted to a steady rate</source>
        <translation>vidéo H.264 aux images irrégulières&#xa0;: convertie à une cadence fixe</translation>
    </message>
    <message>
        <source>H.264 video in %1: phones play 8-bit 4:2:0 only; converted</source>
        <translation>vidéo H.264 en %1&#xa0;: les téléphones ne lisent que le 8 bits 4:2:0&#xa0;; convertie</translation>
    </message>
    <message>
        <source>H.264 video stored turned: some players would show it on its side; converted upright</source>
        <translation>vidéo H.264 enregistrée pivotée&#xa0;: certains lecteurs l’afficheraient de côté&#xa0;; convertie à l’endroit</translation>
    </message>
    <message>
        <source>%1 video, %2 audio: converted to H.264 and AAC</source>
        <translation>vidéo %1, son %2&#xa0;: convertis en H.264 et AAC</translation>
    </message>
    <message>
        <source>%1 video: converted to H.264</source>
        <translation>vidéo %1&#xa0;: convertie en H.264</translation>
    </message>
    <message>
        <source>%1 in an MP4: plays as it is</source>
        <translation>%1 dans un MP4&#xa0;: se lit tel quel</translation>
    </message>
    <message>
        <source>%1 with the index at the end: rewrapped with it in front, nothing converted</source>
        <translation>%1 avec l’index à la fin&#xa0;: remis avec l’index en tête, rien de converti</translation>
    </message>
    <message>
        <source>%1 in a .%2 file: rewrapped as an MP4, nothing converted</source>
        <translation>%1 dans un fichier .%2&#xa0;: remis dans un MP4, rien de converti</translation>
    </message>
    <message>
        <source>Web and phones (MP4)</source>
        <translation>Web et téléphones (MP4)</translation>
    </message>
    <message>
        <source>neither picture nor sound</source>
        <translation>ni image ni son</translation>
    </message>
    <message>
        <source>sound alone, no picture to make a video of</source>
        <translation>du son seul, sans image pour en faire une vidéo</translation>
    </message>
    <message>
        <source>ready: plays as it is</source>
        <translation>prêt&#xa0;: se lit tel quel</translation>
    </message>
    <message>
        <source>ready: imports as it is</source>
        <translation>prêt&#xa0;: s’importe tel quel</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>tel quel</translation>
    </message>
    <message>
        <source>sound only</source>
        <translation>son seul</translation>
    </message>
    <message>
        <source>convert</source>
        <translation>convertir</translation>
    </message>
    <message>
        <source>to WAV</source>
        <translation>en WAV</translation>
    </message>
    <message>
        <source>rewrap</source>
        <translation>réempaqueter</translation>
    </message>
    <message>
        <source>%1 (no known profile)</source>
        <translation>%1 (sans profil connu)</translation>
    </message>
    <message>
        <source>%1 (no decoder set-up)</source>
        <translation>%1 (sans configuration du décodeur)</translation>
    </message>
    <message>
        <source>%1 video plays everywhere; %2 audio does not: sound converted to AAC, video kept</source>
        <translation>la vidéo %1 se lit partout, le son %2 non&#xa0;: son converti en AAC, vidéo gardée</translation>
    </message>
    <message>
        <source>%1 and AAC</source>
        <translation>%1 et AAC</translation>
    </message>
</context>
<context>
    <name>ProbeHelper</name>
    <message>
        <source>Reading the file was stopped.</source>
        <translation>La lecture du fichier a été arrêtée.</translation>
    </message>
    <message>
        <source>no answer from reading it within %1 s</source>
        <translation>pas de réponse à sa lecture en %1 s</translation>
    </message>
</context>
<context>
    <name>Probes</name>
    <message>
        <source>the picture, %1x%2, is too large to be read</source>
        <translation>l’image, %1x%2, est trop grande pour être lue</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide des options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>The queue could not be kept in '%1': %2.</source>
        <translation>La file n’a pas pu être gardée dans '%1'&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The kept queue '%1' could not be read; it was moved to '%2'.</source>
        <translation>La file gardée '%1' n’a pas pu être lue&#xa0;; elle a été déplacée vers '%2'.</translation>
    </message>
    <message>
        <source>The kept queue '%1' could not be read, nor moved aside: %2.</source>
        <translation>La file gardée '%1' n’a pu être ni lue ni mise de côté&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This window's queue is not kept: another Video Converter window keeps its queue.</source>
        <translation>La file de cette fenêtre n’est pas gardée&#xa0;: une autre fenêtre de Video Converter garde la sienne.</translation>
    </message>
    <message>
        <source>The kept queue '%1' was not used: %2.</source>
        <translation>La file gardée '%1' n’a pas été reprise&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>c’est un lien</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is too large to be a queue</source>
        <translation>il est trop grand pour être une file</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>converting %1%</source>
        <translation>conversion %1%</translation>
    </message>
    <message>
        <source>converted: %1</source>
        <translation>converti&#xa0;: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>pas commencé</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lecture...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>rewrapped: %1</source>
        <translation>réempaqueté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n converti</numerusform>
            <numerusform>%n convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to convert</source>
        <translation>
            <numerusform>%n à convertir</numerusform>
            <numerusform>%n à convertir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound only</source>
        <translation>
            <numerusform>%n son seul</numerusform>
            <numerusform>%n son seul</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to WAV</source>
        <translation>
            <numerusform>%n en WAV</numerusform>
            <numerusform>%n en WAV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to rewrap</source>
        <translation>
            <numerusform>%n à réempaqueter</numerusform>
            <numerusform>%n à réempaqueter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n prêt</numerusform>
            <numerusform>%n prêts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n illisible</numerusform>
            <numerusform>%n illisibles</numerusform>
        </translation>
    </message>
    <message>
        <source>but %1</source>
        <translation>mais %1</translation>
    </message>
    <message>
        <source>converted earlier: %1</source>
        <translation>converti précédemment&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n proxies to make</source>
        <translation>
            <numerusform>%n proxy à créer</numerusform>
            <numerusform>%n proxys à créer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Select all files</source>
        <translation>Sélectionner tous les fichiers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Relancer les échecs</translation>
    </message>
    <message>
        <source>Open Output</source>
        <translation>Ouvrir la sortie</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Convert Again</source>
        <translation>Convertir à nouveau</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Retirer les terminés</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n fichier&#xa0;: %1</numerusform>
            <numerusform>%n fichiers&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 au total</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>%1 free in %2</source>
        <translation>%1 libres dans %2</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>ne tient pas</translation>
    </message>
</context>
<context>
    <name>RunStatusView</name>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>À la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>%p%  ·  paused</source>
        <translation>%p%  ·  en pause</translation>
    </message>
    <message>
        <source>%p%  ·  %1 left</source>
        <translation>%p%  ·  reste %1</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1: ready as it was</source>
        <translation>%1&#xa0;: prêt tel quel</translation>
    </message>
    <message>
        <source>Ready as it is: nothing to convert</source>
        <translation>Prêt tel quel&#xa0;: rien à convertir</translation>
    </message>
    <message>
        <source>Nothing to convert</source>
        <translation>Rien à convertir</translation>
    </message>
    <message>
        <source>Ready as it was</source>
        <translation>Prêt tel quel</translation>
    </message>
    <message>
        <source>%1 needs no conversion</source>
        <translation>%1 n’a pas besoin d’être converti</translation>
    </message>
    <message>
        <source>%1 is ready as it is; nothing was written.

%2.</source>
        <translation>%1 est prêt tel quel&#xa0;; rien n’a été écrit.

%2.</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Une erreur s’est produite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Conversion successful!</source>
        <translation>Conversion réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>Conversion cancelled.</source>
        <translation>Conversion annulée.</translation>
    </message>
    <message>
        <source>Stopped: %1 converted and kept, %2 not converted</source>
        <translation>Arrêté&#xa0;: %1 convertis et gardés, %2 non convertis</translation>
    </message>
    <message>
        <source>All %1 files were converted into %2</source>
        <translation>Les %1 fichiers ont été convertis dans %2</translation>
    </message>
    <message>
        <source>All %1 files import as they are; nothing was written</source>
        <translation>Les %1 fichiers s’importent tels quels&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <source>All %1 files are ready: %2 converted into %3, %4 as they were</source>
        <translation>Les %1 fichiers sont prêts&#xa0;: %2 convertis dans %3, %4 tels quels</translation>
    </message>
    <message>
        <source>%1 of %2 files converted; %3 failed</source>
        <translation>%1 fichiers sur %2 convertis&#xa0;; %3 en échec</translation>
    </message>
    <message>
        <source>Conversion finished with problems</source>
        <translation>Conversion terminée avec des problèmes</translation>
    </message>
    <message>
        <source>%1 of %2 converted</source>
        <translation>%1 sur %2 convertis</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 en échec&#xa0;: %2</translation>
    </message>
    <message>
        <source>ready as it was</source>
        <translation>prêt tel quel</translation>
    </message>
    <message>
        <source>converted in %1 to %2</source>
        <translation>converti en %1 vers %2</translation>
    </message>
    <message>
        <source>failed after %1: %2</source>
        <translation>échec après %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>rewrapped in %1 to %2</source>
        <translation>réempaqueté en %1 vers %2</translation>
    </message>
    <message>
        <source>converted, but %1</source>
        <translation>converti, mais %1</translation>
    </message>
    <message>
        <source>%1: %2 (log: %3)</source>
        <translation>%1&#xa0;: %2 (journal&#xa0;: %3)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n lines of log:</source>
        <translation>
            <numerusform>Fin du journal, %n ligne&#xa0;:</numerusform>
            <numerusform>Fin du journal, %n lignes&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole log: %1</source>
        <translation>Le journal complet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <translation>Conversion terminée avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>%n fichier sur %1 n’a pas pu être converti.</numerusform>
            <numerusform>%n fichiers sur %1 n’ont pas pu être convertis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted:</source>
        <translation>
            <numerusform>%n fichier sur %1 n’a pas pu être converti&#xa0;:</numerusform>
            <numerusform>%n fichiers sur %1 n’ont pas pu être convertis&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished with problems: %1</source>
        <translation>Terminé avec des problèmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Échecs&#xa0;:</translation>
    </message>
    <message>
        <source>Converted:</source>
        <translation>Convertis&#xa0;:</translation>
    </message>
    <message>
        <source>but %1</source>
        <translation>mais %1</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>listing</comment>
        <translation>prêt</translation>
    </message>
    <message>
        <source>rewrapped</source>
        <comment>listing</comment>
        <translation>réempaqueté</translation>
    </message>
    <message>
        <source>converted</source>
        <comment>listing</comment>
        <translation>converti</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>listing</comment>
        <translation>échec</translation>
    </message>
    <message>
        <source>interrupted</source>
        <comment>listing</comment>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>not started</source>
        <comment>listing</comment>
        <translation>pas commencé</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Résumé&#xa0;:</translation>
    </message>
    <message>
        <source>%1: converted earlier: %2</source>
        <translation>%1&#xa0;: converti précédemment&#xa0;: %2</translation>
    </message>
    <message>
        <source>Converted earlier: nothing to convert</source>
        <translation>Converti précédemment&#xa0;: rien à convertir</translation>
    </message>
    <message>
        <source>Converted earlier</source>
        <translation>Converti précédemment</translation>
    </message>
    <message>
        <source>%1 was converted earlier</source>
        <translation>%1 a été converti précédemment</translation>
    </message>
    <message>
        <source>%1 was converted earlier into %2; nothing was written.

To make it again, choose Convert Again in its row's menu.</source>
        <translation>%1 a été converti précédemment en %2&#xa0;; rien n’a été écrit.

Pour le refaire, choisissez «&#xa0;Convertir à nouveau&#xa0;» dans le menu de sa ligne.</translation>
    </message>
    <message>
        <source>already converted: %1</source>
        <translation>déjà converti&#xa0;: %1</translation>
    </message>
    <message>
        <source>earlier</source>
        <comment>listing</comment>
        <translation>avant</translation>
    </message>
    <message>
        <source>%1: ready as it was, its proxy written to %2</source>
        <translation>%1&#xa0;: prêt tel quel, son proxy écrit dans %2</translation>
    </message>
    <message>
        <source>ready as it was, its proxy written in %1 to %2</source>
        <translation>prêt tel quel, son proxy écrit en %1 dans %2</translation>
    </message>
</context>
<context>
    <name>SoundTiming</name>
    <message>
        <source>%1 s of sound before the first picture left out</source>
        <translation>%1 s de son avant la première image laissées de côté</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps in the sound (%1 s) filled with silence</source>
        <translation>
            <numerusform>%n trou dans le son (%1 s) comblé par du silence</numerusform>
            <numerusform>%n trous dans le son (%1 s) comblés par du silence</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceIdentity</name>
    <message>
        <source>Could not read</source>
        <translation>Impossible de lire</translation>
    </message>
</context>
<context>
    <name>SystemPath</name>
    <message>
        <source>it is not a full path</source>
        <translation>ce n’est pas un chemin complet</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>c’est un tube nommé</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>c’est un périphérique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>le fichier n’est plus là</translation>
    </message>
</context>
<context>
    <name>ToolRunner</name>
    <message>
        <source>No such program: '%1'</source>
        <translation>Programme introuvable&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Command '%1' was stopped.</source>
        <translation>La commande «&#xa0;%1&#xa0;» a été arrêtée.</translation>
    </message>
    <message>
        <source>Could not start '%1': %2</source>
        <translation>Impossible de lancer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Command '%1' died with signal %2.</source>
        <translation>La commande «&#xa0;%1&#xa0;» a été tuée par le signal %2.</translation>
    </message>
    <message>
        <source>Command '%1' returned non-zero exit status %2.</source>
        <translation>La commande «&#xa0;%1&#xa0;» a renvoyé le code de sortie %2.</translation>
    </message>
    <message>
        <source>Command '%1' ended before it was given its input.</source>
        <translation>La commande «&#xa0;%1&#xa0;» s'est terminée avant d'avoir reçu son entrée.</translation>
    </message>
</context>
<context>
    <name>UnfinishedFile</name>
    <message>
        <source>Could not create a file in '%1': %2</source>
        <translation>Impossible de créer un fichier dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Warning: Could not give '%1' the date of '%2': %3</source>
        <translation>Attention&#xa0;: impossible de donner à «&#xa0;%1&#xa0;» la date de «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>Could not open the folder '%1': %2</source>
        <translation>Impossible d’ouvrir le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1; the finished encode could not be removed either and is left as '%2'</source>
        <translation>%1&#xa0;; l’encodage terminé n’a pas pu être supprimé non plus et reste sous «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Warning: Removed '%1', left unfinished by a run that ended without cleaning up.</source>
        <translation>Attention&#xa0;: «&#xa0;%1&#xa0;» supprimé, laissé inachevé par une exécution terminée sans faire le ménage.</translation>
    </message>
</context>
<context>
    <name>WorkingFiles</name>
    <message>
        <source>Could not create the folder</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>'%1' is not a folder of your own, so the encoder's files cannot be kept there.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier à vous&#xa0;: les fichiers de l’encodeur ne peuvent pas y être gardés.</translation>
    </message>
    <message>
        <source>Could not create the encoder's files in</source>
        <translation>Impossible de créer les fichiers de l’encodeur dans</translation>
    </message>
</context>
</TS>
