<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>low, medium, high ou archive (par défaut : medium).</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>Folder for the converted files (default: current folder).</source>
        <translation>Dossier des fichiers convertis (par défaut : le dossier courant).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Browser whose cookies yt-dlp may use: %1 (default: none).</source>
        <translation>Navigateur dont yt-dlp peut utiliser les cookies : %1 (par défaut : none).</translation>
    </message>
    <message>
        <source>browser</source>
        <translation>navigateur</translation>
    </message>
    <message>
        <source>How many inputs to convert at a time (default: the number of cores, at most 4).</source>
        <translation>Nombre d’entrées converties à la fois (par défaut : le nombre de cœurs, 4 au plus).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>What the files are for: free or studio, the edition of DaVinci Resolve (Studio reads H.264 and H.265, so their sound alone is converted), or web, an MP4 that browsers and phones play (H.264 and AAC; HDR as H.265), named NAME_web.mp4 (default: free).</source>
        <translation>La destination des fichiers : free ou studio, l’édition de DaVinci Resolve (Studio lit le H.264 et le H.265 : seul leur son est alors converti), ou web, un MP4 que lisent les navigateurs et les téléphones (H.264 et AAC ; HDR en H.265), nommé NAME_web.mp4 (par défaut : free).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>cible</translation>
    </message>
    <message>
        <source>List what each input would become, and why, with the sizes against the free space; convert nothing.</source>
        <translation>Indique ce que deviendrait chaque entrée, et pourquoi, avec les tailles face à l’espace libre ; ne convertit rien.</translation>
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
        <source>%1: %2. Try '%1 --help'.
</source>
        <translation>%1 : %2. Essayez « %1 --help ».
</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1  downloading...  %2</source>
        <translation>%1  téléchargement...  %2</translation>
    </message>
    <message>
        <source> converting...</source>
        <translation> conversion...</translation>
    </message>
    <message>
        <source>  %1 left</source>
        <translation>  reste %1</translation>
    </message>
    <message>
        <source>%1: downloaded first; its plan is decided then</source>
        <translation>%1 : téléchargée d’abord ; son traitement est décidé ensuite</translation>
    </message>
    <message>
        <source>%1: nothing to convert: %2</source>
        <translation>%1 : rien à convertir : %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1 : illisible : %2</translation>
    </message>
    <message>
        <source>In all: %1 to write, %2 free in %3</source>
        <translation>Au total : %1 à écrire, %2 libres dans %3</translation>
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

Exemple : %1 -q high -o ~/resolve ~/clips/*.mp4</translation>
    </message>
    <message>
        <source>no input given</source>
        <translation>aucune entrée indiquée</translation>
    </message>
    <message>
        <source>no video files in the folders given</source>
        <translation>aucun fichier vidéo dans les dossiers indiqués</translation>
    </message>
    <message>
        <source>unknown quality '%1'</source>
        <translation>qualité inconnue « %1 »</translation>
    </message>
    <message>
        <source>unknown browser '%1'</source>
        <translation>navigateur inconnu « %1 »</translation>
    </message>
    <message>
        <source>output directory '%1' does not exist</source>
        <translation>le dossier de sortie « %1 » n’existe pas</translation>
    </message>
    <message>
        <source>output directory '%1' is not a folder</source>
        <translation>le dossier de sortie « %1 » n’est pas un dossier</translation>
    </message>
    <message>
        <source>unknown target '%1'</source>
        <translation>cible inconnue « %1 »</translation>
    </message>
    <message>
        <source>--jobs needs a whole number from 1, not '%1'</source>
        <translation>--jobs attend un nombre entier à partir de 1, pas « %1 »</translation>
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
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Select video file </source>
        <translation>Choisissez un fichier vidéo </translation>
    </message>
    <message>
        <source> enter URL:</source>
        <translation> saisissez une adresse :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Pour :</translation>
    </message>
    <message>
        <source>Cookies from Browser:</source>
        <translation>Cookies du navigateur :</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Dossier de sortie :</translation>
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
        <translation>« %1 » restait à convertir à la dernière fermeture de Video Converter. Le remettre dans la liste ?</translation>
    </message>
    <message>
        <source>%1 files were still to convert when Video Converter last closed. Put them back in the list?</source>
        <translation>%1 fichiers restaient à convertir à la dernière fermeture de Video Converter. Les remettre dans la liste ?</translation>
    </message>
    <message>
        <source>%1 files: %2</source>
        <translation>%1 fichiers : %2</translation>
    </message>
    <message>
        <source>Convert %1</source>
        <translation>Convertir %1</translation>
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
        <translation>« %1 » a déjà été converti. Le convertir à nouveau ?</translation>
    </message>
    <message>
        <source>Nothing to convert</source>
        <translation>Rien à convertir</translation>
    </message>
    <message>
        <source>Every file in the list is converted or imports as it is. To convert a file again, choose Convert Again in its row's menu.</source>
        <translation>Chaque fichier de la liste est converti ou s’importe tel quel. Pour convertir un fichier à nouveau, choisissez « Convertir à nouveau » dans le menu de sa ligne.</translation>
    </message>
    <message>
        <source>Not enough room</source>
        <translation>Pas assez de place</translation>
    </message>
    <message>
        <source>The outputs need about %1, but only %2 is free in '%3'. Start anyway?</source>
        <translation>Les sorties demandent environ %1, mais seuls %2 sont libres dans « %3 ». Démarrer quand même ?</translation>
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
        <translation>Une conversion est en cours. L’arrêter et fermer ?</translation>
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
        <source>the file is no longer there</source>
        <translation>le fichier n’est plus là</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source> · %1 in all</source>
        <translation> · %1 au total</translation>
    </message>
    <message>
        <source> · %1 free</source>
        <translation> · %1 libres</translation>
    </message>
    <message>
        <source> · does not fit</source>
        <translation> · ne tient pas</translation>
    </message>
    <message>
        <source> in </source>
        <translation> dans </translation>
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
        <translation>À la fin :</translation>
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
</TS>
