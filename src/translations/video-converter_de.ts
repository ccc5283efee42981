<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChildGuardian</name>
    <message>
        <source>Warning: The child guardian holds as many files as it can; should this program be killed, '%1' may be left behind.</source>
        <translation>Warnung: Der Wächter der Kindprozesse hält so viele Dateien, wie er kann; wird dieses Programm beendet, bleibt '%1' womöglich zurück.</translation>
    </message>
    <message>
        <source>Warning: The child guardian has gone; should this program be killed, the programs it started may go on running.</source>
        <translation>Warnung: Der Wächter der Kindprozesse ist fort; wird dieses Programm beendet, laufen die von ihm gestarteten Programme womöglich weiter.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>downloading</source>
        <translation>wird heruntergeladen</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>wird konvertiert</translation>
    </message>
    <message>
        <source>low, medium, high or archive (default: medium).</source>
        <translation>low, medium, high oder archive (Standard: medium).</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Folder for the converted files (default: current folder).</source>
        <translation>Ordner für die konvertierten Dateien (Standard: aktueller Ordner).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Browser whose cookies yt-dlp may use: %1 (default: none).</source>
        <translation>Browser, dessen Cookies yt-dlp verwenden darf: %1 (Standard: none).</translation>
    </message>
    <message>
        <source>browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>How many inputs to convert at a time (default: the number of cores, at most 4).</source>
        <translation>Wie viele Eingaben gleichzeitig konvertiert werden (Standard: die Zahl der Kerne, höchstens 4).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>What the files are for: free or studio, the edition of DaVinci Resolve (Studio reads H.264 and H.265, so their sound alone is converted), or web, an MP4 that browsers and phones play (H.264 and AAC; HDR as H.265), named NAME_web.mp4 (default: free).</source>
        <translation>Wofür die Dateien sind: free oder studio, die Edition von DaVinci Resolve (Studio liest H.264 und H.265, daher wird nur deren Ton konvertiert), oder web, eine MP4-Datei, die Browser und Smartphones abspielen (H.264 und AAC; HDR als H.265), benannt NAME_web.mp4 (Standard: free).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>List what each input would become, and why, with the sizes against the free space; convert nothing.</source>
        <translation>Zeigt, was aus jeder Eingabe würde und warum, mit den Größen gegenüber dem freien Speicher; konvertiert nichts.</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>EINGABE</translation>
    </message>
    <message>
        <source>A video file, a folder of them, or a web address (http:// or https://).</source>
        <translation>Eine Videodatei, ein Ordner davon oder eine Webadresse (http:// oder https://).</translation>
    </message>
    <message>
        <source>INPUT...</source>
        <translation>EINGABE...</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1  downloading...  %2</source>
        <translation>%1  wird heruntergeladen...  %2</translation>
    </message>
    <message>
        <source>%1: downloaded first; its plan is decided then</source>
        <translation>%1: wird zuerst heruntergeladen; was damit geschieht, entscheidet sich dann</translation>
    </message>
    <message>
        <source>%1: nothing to convert: %2</source>
        <translation>%1: nichts zu konvertieren: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>In all: %1 to write, %2 free in %3</source>
        <translation>Insgesamt: %1 zu schreiben, %2 frei in %3</translation>
    </message>
    <message>
        <source>Converts video files and web videos, several at a time, into MOV files with DNxHR video and
PCM audio (16-bit, 24-bit or float, as deep as the input's) that DaVinci Resolve imports
directly, or, with --target web, an edit's render into an MP4 that browsers and phones play.

Example: %1 -q high -o ~/resolve ~/clips/*.mp4</source>
        <translation>Konvertiert Videodateien und Webvideos, mehrere gleichzeitig, in MOV-Dateien mit DNxHR-Video und
PCM-Ton (16 Bit, 24 Bit oder Gleitkomma, so tief wie bei der Eingabe), die DaVinci Resolve direkt
importiert, oder mit --target web den Export eines Schnitts in eine MP4-Datei, die Browser und
Smartphones abspielen.

Beispiel: %1 -q high -o ~/resolve ~/clips/*.mp4</translation>
    </message>
    <message>
        <source>no input given</source>
        <translation>keine Eingabe angegeben</translation>
    </message>
    <message>
        <source>no video or sound files in the folders given</source>
        <translation>keine Video- oder Tondateien in den angegebenen Ordnern</translation>
    </message>
    <message>
        <source>unknown quality '%1'</source>
        <translation>unbekannte Qualität '%1'</translation>
    </message>
    <message>
        <source>unknown browser '%1'</source>
        <translation>unbekannter Browser '%1'</translation>
    </message>
    <message>
        <source>output directory '%1' does not exist</source>
        <translation>Ausgabeordner '%1' existiert nicht</translation>
    </message>
    <message>
        <source>output directory '%1' is not a folder</source>
        <translation>Ausgabeordner '%1' ist kein Ordner</translation>
    </message>
    <message>
        <source>unknown target '%1'</source>
        <translation>unbekanntes Ziel '%1'</translation>
    </message>
    <message>
        <source>--jobs needs a whole number from 1, not '%1'</source>
        <translation>--jobs braucht eine ganze Zahl ab 1, nicht '%1'</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>End each result on standard output with a NUL byte instead of a line break, for xargs -0; names that hold line breaks need it.</source>
        <translation>Beendet jedes Ergebnis auf der Standardausgabe mit einem NUL-Byte statt eines Zeilenumbruchs, für xargs -0; Namen mit Zeilenumbrüchen brauchen es.</translation>
    </message>
    <message>
        <source>%1: %2. Try '%1 --help'.</source>
        <translation>%1: %2. Siehe '%1 --help'.</translation>
    </message>
    <message>
        <source>%1 converting...</source>
        <translation>%1 wird konvertiert...</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Convert every input, also those an earlier run converted into the output folder for the same target (which are otherwise skipped, their earlier outputs listed).</source>
        <translation>Jede Eingabe konvertieren, auch die, die ein früherer Lauf für dasselbe Ziel in den Ausgabeordner konvertiert hat (sonst werden sie übersprungen und ihre früheren Ausgaben genannt).</translation>
    </message>
    <message>
        <source>%1: converted earlier: %2</source>
        <translation>%1: früher konvertiert: %2</translation>
    </message>
    <message>
        <source>Stay and convert every video or sound file that arrives in the folder, once it is complete, until Ctrl-C; what is there already counts as arrived.</source>
        <translation>Bleiben und jede Video- oder Tondatei konvertieren, die im Ordner ankommt, sobald sie vollständig ist, bis Strg+C; was schon dort ist, zählt als angekommen.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>--watch takes no other inputs</source>
        <translation>--watch nimmt keine weiteren Eingaben</translation>
    </message>
    <message>
        <source>--watch and --plan cannot go together</source>
        <translation>--watch und --plan gehen nicht zusammen</translation>
    </message>
    <message>
        <source>Cannot watch: %1</source>
        <translation>Überwachen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Watching '%1'; Ctrl-C ends.</source>
        <translation>'%1' wird überwacht; Strg+C beendet.</translation>
    </message>
    <message>
        <source>The watched folder '%1' is gone.</source>
        <translation>Der überwachte Ordner '%1' ist verschwunden.</translation>
    </message>
    <message>
        <source>Beside every file the editor imports, a proxy of it in a Proxy folder next to it: the same name, timecode, frames and sound, a smaller picture in DNxHR LB (ProRes Proxy for 10-bit), made from the same decode as the output. The editor links it by itself.</source>
        <translation>Neben jeder Datei, die der Editor importiert, ein Proxy davon in einem Ordner Proxy daneben: derselbe Name, Timecode, dieselben Bilder und derselbe Ton, ein kleineres Bild in DNxHR LB (ProRes Proxy bei 10 Bit), aus derselben Dekodierung wie die Ausgabe. Der Editor verknüpft ihn von selbst.</translation>
    </message>
    <message>
        <source>How large a proxy's picture is: half or quarter (default: half).</source>
        <translation>Wie groß das Bild eines Proxys ist: half oder quarter (Standard: half).</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>--proxy-size is half or quarter, not '%1'</source>
        <translation>--proxy-size ist half oder quarter, nicht '%1'</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts videos into MOV files with DNxHR video and PCM audio that DaVinci Resolve imports directly.</source>
        <translation>Konvertiert Videos in MOV-Dateien mit DNxHR-Video und PCM-Ton, die DaVinci Resolve direkt importiert.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Video files to convert.</source>
        <translation>Zu konvertierende Videodateien.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>The downloaded video is kept as '%1'.</source>
        <translation>Das heruntergeladene Video bleibt als '%1' erhalten.</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion was stopped.</source>
        <translation>Die Umwandlung wurde angehalten.</translation>
    </message>
    <message>
        <source>Warning: Output file '%1' already exists. Trying '%2'.</source>
        <translation>Warnung: Ausgabedatei '%1' existiert bereits. Versuche '%2'.</translation>
    </message>
    <message>
        <source>ffmpeg was killed by signal %1.</source>
        <translation>ffmpeg wurde durch Signal %1 beendet.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1.</source>
        <translation>ffmpeg endete mit dem Status %1.</translation>
    </message>
    <message>
        <source>Could not convert</source>
        <translation>Fehler beim Konvertieren von</translation>
    </message>
    <message>
        <source>it holds no video stream</source>
        <translation>sie enthält keine Videospur</translation>
    </message>
    <message>
        <source>missing entry '%1'</source>
        <translation>Eintrag '%1' fehlt</translation>
    </message>
    <message>
        <source>Could not read the video stream of</source>
        <translation>Konnte die Videospur nicht lesen von</translation>
    </message>
    <message>
        <source>Not enough space: needs about %1, %2 free on %3.</source>
        <translation>Nicht genug Platz: braucht etwa %1, %2 frei auf %3.</translation>
    </message>
    <message>
        <source>only %L1 s of %L2 s could be read; the input may be damaged</source>
        <translation>nur %L1 s von %L2 s waren lesbar; die Eingabe ist vielleicht beschädigt</translation>
    </message>
    <message>
        <source>ffmpeg finished, but its output could not be saved as</source>
        <translation>ffmpeg ist fertig, aber seine Ausgabe ließ sich nicht speichern als</translation>
    </message>
    <message>
        <source>Warning: The output folder was renamed meanwhile; the output is '%1'.</source>
        <translation>Warnung: Der Ausgabeordner wurde inzwischen umbenannt; die Ausgabe ist '%1'.</translation>
    </message>
    <message>
        <source>Warning: Output file '%1' appeared meanwhile. Using '%2'.</source>
        <translation>Warnung: Ausgabedatei '%1' ist inzwischen entstanden. Verwende '%2'.</translation>
    </message>
    <message>
        <source>Could not write the encoder's log '%1': %2</source>
        <translation>Konnte das Protokoll des Encoders '%1' nicht schreiben: %2</translation>
    </message>
    <message>
        <source>FFmpeg not found. Please ensure FFmpeg is installed and in your PATH.</source>
        <translation>FFmpeg nicht gefunden. Bitte sicherstellen, dass FFmpeg installiert und im PATH ist.</translation>
    </message>
    <message>
        <source>name shortened to fit the file system</source>
        <translation>Name gekürzt, damit er ins Dateisystem passt</translation>
    </message>
    <message>
        <source>the input changed while it was read; convert it again when it is complete</source>
        <translation>die Eingabe änderte sich beim Lesen; erneut konvertieren, wenn sie vollständig ist</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: the disk is full.</source>
        <translation>ffmpeg endete mit dem Status %1: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: the file grew larger than the output folder's file system takes (FAT32: 4 GB).</source>
        <translation>ffmpeg endete mit dem Status %1: Die Datei wurde größer, als das Dateisystem des Ausgabeordners zulässt (FAT32: 4 GB).</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: permission denied.</source>
        <translation>ffmpeg endete mit dem Status %1: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit status %1: %2.</source>
        <translation>ffmpeg endete mit dem Status %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder for the proxy</source>
        <translation>Der Ordner für den Proxy ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens ist im Weg</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Converting videos</source>
        <translation>Videos werden konvertiert</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Video and sound (%1)</source>
        <translation>Video und Ton (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show %1 in the file manager</source>
        <translation>%1 im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Protokoll zeigen</translation>
    </message>
    <message>
        <source>Show Log: %1</source>
        <translation>Protokoll zeigen: %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
    <message>
        <source>Nothing to open it with</source>
        <translation>Kein Programm zum Öffnen</translation>
    </message>
    <message>
        <source>This desktop has no program that opens '%1'.</source>
        <translation>Auf diesem Desktop öffnet kein Programm '%1'.</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>the server stopped sending</source>
        <translation>der Server hat aufgehört zu senden</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>'%1' is not a folder.</source>
        <translation>'%1' ist kein Ordner.</translation>
    </message>
    <message>
        <source>yt-dlp did not report the file it downloaded.</source>
        <translation>yt-dlp hat die heruntergeladene Datei nicht genannt.</translation>
    </message>
    <message>
        <source>yt-dlp not found. Please ensure yt-dlp is installed and in your PATH.</source>
        <translation>yt-dlp nicht gefunden. Bitte sicherstellen, dass yt-dlp installiert und im PATH ist.</translation>
    </message>
</context>
<context>
    <name>EncoderCommand</name>
    <message>
        <source>10-bit input made 8-bit at %1 quality</source>
        <translation>10-Bit-Eingabe in Qualität %1 auf 8 Bit gebracht</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierte</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünfte</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sechste</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>siebte</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>achte</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>neunte</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>zehnte</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>%1 video stream, %2x%3, not carried</source>
        <translation>%1 Videospur, %2x%3, nicht übernommen</translation>
    </message>
    <message>
        <source>alpha kept as ProRes 4444</source>
        <translation>Alphakanal als ProRes 4444 erhalten</translation>
    </message>
    <message>
        <source>video copied</source>
        <translation>Video kopiert</translation>
    </message>
    <message>
        <source>enlarged from %1x%2 to %3x%4, the smallest size DNxHR takes</source>
        <translation>von %1x%2 auf %3x%4 vergrößert, die kleinste Größe, die DNxHR annimmt</translation>
    </message>
    <message>
        <source>one WAV for each of its %1 sound tracks</source>
        <translation>eine WAV-Datei für jede ihrer %1 Tonspuren</translation>
    </message>
    <message>
        <source>cover picture not carried</source>
        <translation>Titelbild nicht übernommen</translation>
    </message>
    <message>
        <source>%1 cover pictures not carried</source>
        <translation>%1 Titelbilder nicht übernommen</translation>
    </message>
    <message>
        <source>1 subtitle track not carried</source>
        <translation>1 Untertitelspur nicht übernommen</translation>
    </message>
    <message>
        <source>%1 subtitle tracks not carried</source>
        <translation>%1 Untertitelspuren nicht übernommen</translation>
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
        <translation>'%1' ist kein Ordner</translation>
    </message>
    <message>
        <source>'%1' cannot be read: %2</source>
        <translation>'%1' ist nicht lesbar: %2</translation>
    </message>
    <message numerus="yes">
        <source>The system does not tell of changes in '%1'; it is looked at every %n seconds.</source>
        <translation>
            <numerusform>Das System meldet keine Änderungen in '%1'; er wird jede Sekunde angesehen (%n).</numerusform>
            <numerusform>Das System meldet keine Änderungen in '%1'; er wird alle %n Sekunden angesehen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputPreview</name>
    <message>
        <source>sound only</source>
        <translation>nur Ton</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>keine Videospur</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nichts zu konvertieren</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>rewrap</source>
        <translation>umverpacken</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>Größe unbekannt</translation>
    </message>
    <message>
        <source>proxy %1x%2, %3</source>
        <translation>Proxy %1x%2, %3</translation>
    </message>
    <message>
        <source>proxy only</source>
        <translation>nur Proxy</translation>
    </message>
    <message>
        <source>%1 + proxy</source>
        <translation>%1 + Proxy</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>The log cannot be read: %1</source>
        <translation>Das Protokoll ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Protokoll: %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the whole log</source>
        <translation>Das ganze Protokoll kopieren</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>[the first %1 are left out; Open in Editor shows them]</source>
        <translation>[die ersten %1 sind ausgelassen; „Im Editor öffnen“ zeigt sie]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Using URL</source>
        <translation>URL wird verwendet</translation>
    </message>
    <message>
        <source>No directory selected</source>
        <translation>Kein Ordner ausgewählt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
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
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Für:</translation>
    </message>
    <message>
        <source>Cookies from Browser:</source>
        <translation>Cookies aus Browser:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Heller Modus</translation>
    </message>
    <message>
        <source>'%1' was still to convert when Video Converter last closed. Put it back in the list?</source>
        <translation>'%1' war noch zu konvertieren, als Video Converter zuletzt geschlossen wurde. Wieder in die Liste aufnehmen?</translation>
    </message>
    <message>
        <source>%1 files were still to convert when Video Converter last closed. Put them back in the list?</source>
        <translation>%1 Dateien waren noch zu konvertieren, als Video Converter zuletzt geschlossen wurde. Wieder in die Liste aufnehmen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select a file or enter a URL.</source>
        <translation>Bitte eine Datei auswählen oder eine URL eingeben.</translation>
    </message>
    <message>
        <source>Please select an output directory.</source>
        <translation>Bitte einen Ausgabeordner auswählen.</translation>
    </message>
    <message>
        <source>'%1' was converted already. Convert it again?</source>
        <translation>'%1' wurde bereits konvertiert. Erneut konvertieren?</translation>
    </message>
    <message>
        <source>Nothing to convert</source>
        <translation>Nichts zu konvertieren</translation>
    </message>
    <message>
        <source>Every file in the list is converted or imports as it is. To convert a file again, choose Convert Again in its row's menu.</source>
        <translation>Jede Datei der Liste ist konvertiert oder lässt sich so importieren, wie sie ist. Um eine Datei erneut zu konvertieren, im Menü ihrer Zeile „Erneut konvertieren“ wählen.</translation>
    </message>
    <message>
        <source>Not enough room</source>
        <translation>Nicht genug Platz</translation>
    </message>
    <message>
        <source>The outputs need about %1, but only %2 is free in '%3'. Start anyway?</source>
        <translation>Die Ausgaben brauchen etwa %1, aber in '%3' sind nur %2 frei. Trotzdem starten?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Cancellation requested...</source>
        <translation>Abbruch angefordert...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Downloading video...</source>
        <translation>Video wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Converting video...</source>
        <translation>Video wird konvertiert...</translation>
    </message>
    <message>
        <source>Converting %1 · %2 of %3 done</source>
        <translation>%1 wird konvertiert · %2 von %3 fertig</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>A conversion is running. Stop it and close?</source>
        <translation>Eine Konvertierung läuft. Abbrechen und schließen?</translation>
    </message>
    <message>
        <source>A conversion is running. Stop it?</source>
        <translation>Eine Konvertierung läuft. Abbrechen?</translation>
    </message>
    <message>
        <source>by quelbany</source>
        <translation>von quelbany</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Switch between the dark and the light appearance</source>
        <translation>Zwischen dunklem und hellem Aussehen wechseln</translation>
    </message>
    <message>
        <source>Chosen video files</source>
        <translation>Gewählte Videodateien</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Zu konvertierende Dateien</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Die ausgewählten Dateien entfernen</translation>
    </message>
    <message>
        <source>Take the selected files out of the queue (Delete)</source>
        <translation>Die ausgewählten Dateien aus der Warteschlange nehmen (Entf)</translation>
    </message>
    <message>
        <source>Retry the failed files</source>
        <translation>Die fehlgeschlagenen Dateien wiederholen</translation>
    </message>
    <message>
        <source>Convert again the files that failed or were stopped</source>
        <translation>Die fehlgeschlagenen oder abgebrochenen Dateien erneut konvertieren</translation>
    </message>
    <message>
        <source>Room for the outputs</source>
        <translation>Platz für die Ausgaben</translation>
    </message>
    <message>
        <source>Web address of a video</source>
        <translation>Webadresse eines Videos</translation>
    </message>
    <message>
        <source>A web address to download and convert; Return converts it</source>
        <translation>Eine Webadresse zum Herunterladen und Konvertieren; die Eingabetaste konvertiert sie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Schnittprogramm</translation>
    </message>
    <message>
        <source>Cookies from browser</source>
        <translation>Cookies aus Browser</translation>
    </message>
    <message>
        <source>The browser whose cookies yt-dlp may use, for videos that need a login</source>
        <translation>Der Browser, dessen Cookies yt-dlp verwenden darf, für Videos, die eine Anmeldung brauchen</translation>
    </message>
    <message>
        <source>Select output directory</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>Choose the folder for the converted files</source>
        <translation>Den Ordner für die konvertierten Dateien wählen</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Convert the chosen files or the web address (Ctrl+Return)</source>
        <translation>Die gewählten Dateien oder die Webadresse konvertieren (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the conversion and remove its unfinished output</source>
        <translation>Die Konvertierung abbrechen und ihre unfertige Ausgabe entfernen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hold the conversion still, freeing the processor; Resume goes on from there (Pause key)</source>
        <translation>Die Konvertierung anhalten und den Prozessor freigeben; „Fortsetzen“ macht dort weiter (Taste Pause)</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>What happens once this conversion has ended by itself: nothing, quit the program (a notification says how it ended) or suspend the computer</source>
        <translation>Was geschieht, wenn diese Konvertierung von selbst geendet hat: nichts, das Programm beenden (eine Benachrichtigung sagt, wie sie endete) oder den Rechner in den Ruhezustand versetzen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Projektseite</translation>
    </message>
    <message>
        <source>Open the project page in the browser</source>
        <translation>Die Projektseite im Browser öffnen</translation>
    </message>
    <message>
        <source>What each level gives, for video up to 1080 lines (taller video gets the next profile up):
low: DNxHR LB, 8-bit 4:2:2, about 350 MB per minute of 1080p30
medium: DNxHR SQ, 8-bit 4:2:2, about 1.1 GB per minute
high: DNxHR HQ, 8-bit 4:2:2, about 1.7 GB per minute
archive: DNxHR HQX, 10-bit 4:2:2, about 1.7 GB per minute
10-bit and HDR video stays 10-bit (DNxHR HQX) at medium and high; low makes it 8-bit.
DNxHD, DNxHR and ProRes video is copied as it is, whatever the level.</source>
        <translation>Was jede Stufe liefert, für Video bis 1080 Zeilen (höheres Video bekommt das nächsthöhere Profil):
niedrig: DNxHR LB, 8 Bit 4:2:2, etwa 350 MB pro Minute 1080p30
mittel: DNxHR SQ, 8 Bit 4:2:2, etwa 1,1 GB pro Minute
hoch: DNxHR HQ, 8 Bit 4:2:2, etwa 1,7 GB pro Minute
Archiv: DNxHR HQX, 10 Bit 4:2:2, etwa 1,7 GB pro Minute
10-Bit- und HDR-Video bleibt bei mittel und hoch 10 Bit (DNxHR HQX); niedrig macht es 8 Bit.
DNxHD-, DNxHR- und ProRes-Video wird unverändert kopiert, in jeder Stufe.</translation>
    </message>
    <message>
        <source>What the files are for; only what it cannot read or play is converted.
DaVinci Resolve (free): reads DNxHR, DNxHD and ProRes video and PCM sound (WAV, AIFF, MP3 files).
DaVinci Resolve Studio: also reads H.264 and H.265 video, so their sound alone is converted.
Neither reads AAC, Opus, Vorbis or FLAC sound.
Web and phones (MP4): the way back, for an edit's render. H.264 and AAC that play everywhere,
HDR as H.265; named NAME_web.mp4. The quality chooses a smaller or a better file.</source>
        <translation>Wofür die Dateien sind; konvertiert wird nur, was das Ziel nicht lesen oder abspielen kann.
DaVinci Resolve (kostenlos): liest DNxHR-, DNxHD- und ProRes-Video und PCM-Ton (WAV-, AIFF-, MP3-Dateien).
DaVinci Resolve Studio: liest auch H.264- und H.265-Video, daher wird nur deren Ton konvertiert.
Keine von beiden liest AAC-, Opus-, Vorbis- oder FLAC-Ton.
Web und Smartphones (MP4): der Weg zurück, für den Export eines Schnitts. H.264 und AAC, die überall spielen,
HDR als H.265; benannt NAME_web.mp4. Die Qualität wählt eine kleinere oder eine bessere Datei.</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add one or more video or sound files to the list (Ctrl+O)</source>
        <translation>Eine oder mehrere Video- oder Tondateien zur Liste hinzufügen (Strg+O)</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Einen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add the video and sound files of a folder and its subfolders to the list</source>
        <translation>Die Video- und Tondateien eines Ordners und seiner Unterordner zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Clear the finished files</source>
        <translation>Die fertigen Dateien entfernen</translation>
    </message>
    <message>
        <source>Take the converted files out of the list</source>
        <translation>Die konvertierten Dateien aus der Liste nehmen</translation>
    </message>
    <message>
        <source>Your Videos folder, until you choose another: %1</source>
        <translation>Ihr Videos-Ordner, bis Sie einen anderen wählen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Convert %n</source>
        <translation>
            <numerusform>%n konvertieren</numerusform>
            <numerusform>%n konvertieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Folder…</source>
        <translation>Ordner überwachen…</translation>
    </message>
    <message>
        <source>Watch a folder</source>
        <translation>Einen Ordner überwachen</translation>
    </message>
    <message>
        <source>Cannot watch: %1</source>
        <translation>Überwachen nicht möglich: %1</translation>
    </message>
    <message>
        <source>The watched folder '%1' is gone.</source>
        <translation>Der überwachte Ordner '%1' ist verschwunden.</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Überwachung beenden</translation>
    </message>
    <message>
        <source>Watching '%1': what arrives there is converted. Stop Watching ends it and stops the file it is converting.</source>
        <translation>'%1' wird überwacht: Was dort ankommt, wird konvertiert. „Überwachung beenden“ beendet sie und hält die Datei an, die gerade konvertiert wird.</translation>
    </message>
    <message>
        <source>Convert every video or sound file that arrives in a folder, once it is complete, until you stop watching; kept when the program starts again</source>
        <translation>Jede Video- oder Tondatei konvertieren, die in einem Ordner ankommt, sobald sie vollständig ist, bis die Überwachung beendet wird; bleibt über einen Neustart des Programms bestehen</translation>
    </message>
    <message>
        <source>Watching '%1': what arrives there joins the list and is converted.</source>
        <translation>'%1' wird überwacht: Was dort ankommt, kommt in die Liste und wird konvertiert.</translation>
    </message>
    <message>
        <source>Make proxies</source>
        <translation>Proxys erstellen</translation>
    </message>
    <message>
        <source>Beside every file DaVinci Resolve will import, a proxy in a Proxy folder next to it: the same name, timecode, frames and sound, half the size, in DNxHR LB (ProRes Proxy for 10-bit). Resolve links it by itself.</source>
        <translation>Neben jeder Datei, die DaVinci Resolve importieren wird, ein Proxy in einem Ordner Proxy daneben: derselbe Name, Timecode, dieselben Bilder und derselbe Ton, halb so groß, in DNxHR LB (ProRes Proxy bei 10 Bit). Resolve verknüpft ihn von selbst.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>Could not read</source>
        <translation>Fehler beim Lesen von</translation>
    </message>
    <message>
        <source>ffprobe output is not valid JSON: %1 at offset %2</source>
        <translation>Die Ausgabe von ffprobe ist kein gültiges JSON: %1 an Stelle %2</translation>
    </message>
    <message>
        <source>ffprobe output is not a JSON object</source>
        <translation>Die Ausgabe von ffprobe ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
<context>
    <name>MenuWord</name>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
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
        <translation>unter 1 MB</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 Byte</translation>
    </message>
</context>
<context>
    <name>PictureTiming</name>
    <message>
        <source>deinterlaced to %1p</source>
        <translation>Zeilensprung aufgelöst zu %1p</translation>
    </message>
    <message>
        <source>deinterlaced</source>
        <translation>Zeilensprung aufgelöst</translation>
    </message>
    <message>
        <source>missing frames filled in at %1 fps</source>
        <translation>fehlende Bilder bei %1 fps ergänzt</translation>
    </message>
    <message>
        <source>variable frame rate made constant %1 fps</source>
        <translation>variable Bildrate auf konstante %1 fps gebracht</translation>
    </message>
    <message>
        <source>progressive pictures stored as fields kept at %1p</source>
        <translation>als Halbbilder gespeicherte Vollbilder mit %1p erhalten</translation>
    </message>
    <message>
        <source>progressive pictures stored as fields kept</source>
        <translation>als Halbbilder gespeicherte Vollbilder erhalten</translation>
    </message>
    <message>
        <source>film frames recovered from pulldown at %1p</source>
        <translation>Filmbilder aus dem Pulldown mit %1p zurückgewonnen</translation>
    </message>
    <message>
        <source>film frames recovered from pulldown</source>
        <translation>Filmbilder aus dem Pulldown zurückgewonnen</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>the free edition</source>
        <translation>die kostenlose Edition</translation>
    </message>
    <message>
        <source>%1 video with uneven frame times: copied, it would keep them; converted</source>
        <translation>%1-Video mit ungleichmäßigen Bildzeiten: kopiert behielte es sie; konvertiert</translation>
    </message>
    <message>
        <source>interlaced %1 video: copied, it would keep its fields; converted</source>
        <translation>%1-Video im Zeilensprung: kopiert behielte es seine Halbbilder; konvertiert</translation>
    </message>
    <message>
        <source>%1 video in %2: Studio reads 8 or 10 bits, 4:2:0 or 4:2:2 only; converted</source>
        <translation>%1-Video in %2: Studio liest nur 8 oder 10 Bit, 4:2:0 oder 4:2:2; konvertiert</translation>
    </message>
    <message>
        <source>%1 video, %2 audio: %3 reads neither; both converted</source>
        <translation>%1-Video, %2-Ton: %3 liest keins von beiden; beides konvertiert</translation>
    </message>
    <message>
        <source>%1 video: %2 does not read it; converted</source>
        <translation>%1-Video: %2 liest es nicht; konvertiert</translation>
    </message>
    <message>
        <source>%1 video is read by %2; %3 audio is not: sound converted, video kept</source>
        <translation>%1-Video liest %2, %3-Ton nicht: Ton konvertiert, Video behalten</translation>
    </message>
    <message>
        <source>%1, no sound</source>
        <translation>%1, kein Ton</translation>
    </message>
    <message>
        <source>%1 and PCM</source>
        <translation>%1 und PCM</translation>
    </message>
    <message>
        <source>%1 in a .%2 file: rewrapped as a MOV, nothing converted</source>
        <translation>%1 in einer .%2-Datei: in MOV umverpackt, nichts konvertiert</translation>
    </message>
    <message>
        <source>%1: imports as it is</source>
        <translation>%1: lässt sich so importieren, wie es ist</translation>
    </message>
    <message>
        <source>%1 sound: imports as it is</source>
        <translation>%1-Ton: lässt sich so importieren, wie er ist</translation>
    </message>
    <message>
        <source>PCM sound in a file the editor does not open: rewrapped as WAV</source>
        <translation>PCM-Ton in einer Datei, die der Schnitt nicht öffnet: in WAV umverpackt</translation>
    </message>
    <message>
        <source>%1 sound: %2 does not read it; converted to WAV</source>
        <translation>%1-Ton: %2 liest ihn nicht; in WAV konvertiert</translation>
    </message>
    <message>
        <source>%1 HDR %2 video: converted to H.265 Main 10, HDR kept</source>
        <translation>%1-HDR-%2-Video: in H.265 Main 10 konvertiert, HDR bleibt erhalten</translation>
    </message>
    <message>
        <source>interlaced H.264 video: players would show its fields; converted</source>
        <translation>H.264-Video im Zeilensprung: Player zeigten seine Halbbilder; konvertiert</translation>
    </message>
    <message>
        <source>H.264 video with uneven frame times: converted to a steady rate</source>
        <translation>H.264-Video mit ungleichmäßigen Bildzeiten: in eine feste Bildrate konvertiert</translation>
    </message>
    <message>
        <source>H.264 video in %1: phones play 8-bit 4:2:0 only; converted</source>
        <translation>H.264-Video in %1: Smartphones spielen nur 8 Bit 4:2:0 ab; konvertiert</translation>
    </message>
    <message>
        <source>H.264 video stored turned: some players would show it on its side; converted upright</source>
        <translation>H.264-Video gedreht gespeichert: manche Player zeigten es seitlich; aufrecht konvertiert</translation>
    </message>
    <message>
        <source>%1 video, %2 audio: converted to H.264 and AAC</source>
        <translation>%1-Video, %2-Ton: in H.264 und AAC konvertiert</translation>
    </message>
    <message>
        <source>%1 video: converted to H.264</source>
        <translation>%1-Video: in H.264 konvertiert</translation>
    </message>
    <message>
        <source>%1 in an MP4: plays as it is</source>
        <translation>%1 in einer MP4-Datei: spielt so ab, wie es ist</translation>
    </message>
    <message>
        <source>%1 with the index at the end: rewrapped with it in front, nothing converted</source>
        <translation>%1 mit dem Index am Ende: mit dem Index vorn umverpackt, nichts konvertiert</translation>
    </message>
    <message>
        <source>%1 in a .%2 file: rewrapped as an MP4, nothing converted</source>
        <translation>%1 in einer .%2-Datei: in MP4 umverpackt, nichts konvertiert</translation>
    </message>
    <message>
        <source>Web and phones (MP4)</source>
        <translation>Web und Smartphones (MP4)</translation>
    </message>
    <message>
        <source>neither picture nor sound</source>
        <translation>weder Bild noch Ton</translation>
    </message>
    <message>
        <source>sound alone, no picture to make a video of</source>
        <translation>nur Ton, kein Bild für ein Video</translation>
    </message>
    <message>
        <source>ready: plays as it is</source>
        <translation>bereit: spielt ab, wie es ist</translation>
    </message>
    <message>
        <source>ready: imports as it is</source>
        <translation>bereit: lässt sich importieren, wie es ist</translation>
    </message>
    <message>
        <source>as it is</source>
        <translation>wie es ist</translation>
    </message>
    <message>
        <source>sound only</source>
        <translation>nur Ton</translation>
    </message>
    <message>
        <source>convert</source>
        <translation>konvertieren</translation>
    </message>
    <message>
        <source>to WAV</source>
        <translation>in WAV</translation>
    </message>
    <message>
        <source>rewrap</source>
        <translation>umverpacken</translation>
    </message>
    <message>
        <source>%1 (no known profile)</source>
        <translation>%1 (ohne bekanntes Profil)</translation>
    </message>
    <message>
        <source>%1 (no decoder set-up)</source>
        <translation>%1 (ohne Decoder-Konfiguration)</translation>
    </message>
    <message>
        <source>%1 video plays everywhere; %2 audio does not: sound converted to AAC, video kept</source>
        <translation>%1-Video spielt überall, %2-Ton nicht: Ton in AAC konvertiert, Video behalten</translation>
    </message>
    <message>
        <source>%1 and AAC</source>
        <translation>%1 und AAC</translation>
    </message>
</context>
<context>
    <name>ProbeHelper</name>
    <message>
        <source>Reading the file was stopped.</source>
        <translation>Das Lesen der Datei wurde angehalten.</translation>
    </message>
    <message>
        <source>no answer from reading it within %1 s</source>
        <translation>keine Antwort beim Lesen innerhalb von %1 s</translation>
    </message>
</context>
<context>
    <name>Probes</name>
    <message>
        <source>the picture, %1x%2, is too large to be read</source>
        <translation>das Bild, %1x%2, ist zu groß, um gelesen zu werden</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>The queue could not be kept in '%1': %2.</source>
        <translation>Die Warteschlange konnte nicht in '%1' gemerkt werden: %2.</translation>
    </message>
    <message>
        <source>The kept queue '%1' could not be read; it was moved to '%2'.</source>
        <translation>Die gemerkte Warteschlange '%1' konnte nicht gelesen werden; sie wurde nach '%2' verschoben.</translation>
    </message>
    <message>
        <source>The kept queue '%1' could not be read, nor moved aside: %2.</source>
        <translation>Die gemerkte Warteschlange '%1' konnte weder gelesen noch beiseitegelegt werden: %2.</translation>
    </message>
    <message>
        <source>This window's queue is not kept: another Video Converter window keeps its queue.</source>
        <translation>Die Warteschlange dieses Fensters wird nicht gemerkt: ein anderes Fenster von Video Converter merkt sich seine Warteschlange.</translation>
    </message>
    <message>
        <source>The kept queue '%1' was not used: %2.</source>
        <translation>Die gemerkte Warteschlange '%1' wurde nicht verwendet: %2.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>sie ist ein Verweis</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is too large to be a queue</source>
        <translation>sie ist zu groß für eine Warteschlange</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>converting %1%</source>
        <translation>wird konvertiert %1%</translation>
    </message>
    <message>
        <source>converted: %1</source>
        <translation>konvertiert: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>wird gelesen...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>rewrapped: %1</source>
        <translation>umverpackt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n konvertiert</numerusform>
            <numerusform>%n konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to convert</source>
        <translation>
            <numerusform>%n zu konvertieren</numerusform>
            <numerusform>%n zu konvertieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound only</source>
        <translation>
            <numerusform>%n nur Ton</numerusform>
            <numerusform>%n nur Ton</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to WAV</source>
        <translation>
            <numerusform>%n zu WAV</numerusform>
            <numerusform>%n zu WAV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to rewrap</source>
        <translation>
            <numerusform>%n neu zu verpacken</numerusform>
            <numerusform>%n neu zu verpacken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n fertig</numerusform>
            <numerusform>%n fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n nicht lesbar</numerusform>
            <numerusform>%n nicht lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>but %1</source>
        <translation>aber %1</translation>
    </message>
    <message>
        <source>converted earlier: %1</source>
        <translation>früher konvertiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n proxies to make</source>
        <translation>
            <numerusform>%n Proxy zu erstellen</numerusform>
            <numerusform>%n Proxys zu erstellen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Select all files</source>
        <translation>Alle Dateien auswählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Open Output</source>
        <translation>Ausgabe öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Protokoll zeigen</translation>
    </message>
    <message>
        <source>Convert Again</source>
        <translation>Erneut konvertieren</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Fertige entfernen</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n Datei: %1</numerusform>
            <numerusform>%n Dateien: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>insgesamt %1</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>%1 free in %2</source>
        <translation>%1 frei in %2</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>passt nicht</translation>
    </message>
</context>
<context>
    <name>RunStatusView</name>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>Danach:</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>%p%  ·  paused</source>
        <translation>%p%  ·  angehalten</translation>
    </message>
    <message>
        <source>%p%  ·  %1 left</source>
        <translation>%p%  ·  noch %1</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1: ready as it was</source>
        <translation>%1: bereit, so wie es war</translation>
    </message>
    <message>
        <source>Ready as it is: nothing to convert</source>
        <translation>Bereit, so wie es ist: nichts zu konvertieren</translation>
    </message>
    <message>
        <source>Nothing to convert</source>
        <translation>Nichts zu konvertieren</translation>
    </message>
    <message>
        <source>Ready as it was</source>
        <translation>Bereit, so wie es war</translation>
    </message>
    <message>
        <source>%1 needs no conversion</source>
        <translation>%1 braucht keine Konvertierung</translation>
    </message>
    <message>
        <source>%1 is ready as it is; nothing was written.

%2.</source>
        <translation>%1 ist fertig, so wie es ist; nichts wurde geschrieben.

%2.</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Ein Fehler ist aufgetreten: %1</translation>
    </message>
    <message>
        <source>Conversion successful!</source>
        <translation>Konvertierung erfolgreich!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Konvertierung fertig</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Conversion cancelled.</source>
        <translation>Konvertierung abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped: %1 converted and kept, %2 not converted</source>
        <translation>Abgebrochen: %1 konvertiert und behalten, %2 nicht konvertiert</translation>
    </message>
    <message>
        <source>All %1 files were converted into %2</source>
        <translation>Alle %1 Dateien wurden nach %2 konvertiert</translation>
    </message>
    <message>
        <source>All %1 files import as they are; nothing was written</source>
        <translation>Alle %1 Dateien lassen sich so importieren, wie sie sind; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>All %1 files are ready: %2 converted into %3, %4 as they were</source>
        <translation>Alle %1 Dateien sind bereit: %2 nach %3 konvertiert, %4 so, wie sie waren</translation>
    </message>
    <message>
        <source>%1 of %2 files converted; %3 failed</source>
        <translation>%1 von %2 Dateien konvertiert; %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Conversion finished with problems</source>
        <translation>Konvertierung mit Problemen beendet</translation>
    </message>
    <message>
        <source>%1 of %2 converted</source>
        <translation>%1 von %2 konvertiert</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>ready as it was</source>
        <translation>bereit, so wie es war</translation>
    </message>
    <message>
        <source>converted in %1 to %2</source>
        <translation>in %1 nach %2 konvertiert</translation>
    </message>
    <message>
        <source>failed after %1: %2</source>
        <translation>nach %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>rewrapped in %1 to %2</source>
        <translation>in %1 nach %2 umverpackt</translation>
    </message>
    <message>
        <source>converted, but %1</source>
        <translation>konvertiert, aber %1</translation>
    </message>
    <message>
        <source>%1: %2 (log: %3)</source>
        <translation>%1: %2 (Protokoll: %3)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n lines of log:</source>
        <translation>
            <numerusform>Ende des Protokolls, %n Zeile:</numerusform>
            <numerusform>Ende des Protokolls, %n Zeilen:</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole log: %1</source>
        <translation>Das ganze Protokoll: %1</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <translation>Konvertierung erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>%n von %1 Dateien konnte nicht konvertiert werden.</numerusform>
            <numerusform>%n von %1 Dateien konnten nicht konvertiert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted:</source>
        <translation>
            <numerusform>%n von %1 Dateien konnte nicht konvertiert werden:</numerusform>
            <numerusform>%n von %1 Dateien konnten nicht konvertiert werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished with problems: %1</source>
        <translation>Mit Problemen beendet: %1</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Converted:</source>
        <translation>Konvertiert:</translation>
    </message>
    <message>
        <source>but %1</source>
        <translation>aber %1</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>listing</comment>
        <translation>bereit</translation>
    </message>
    <message>
        <source>rewrapped</source>
        <comment>listing</comment>
        <translation>umverpackt</translation>
    </message>
    <message>
        <source>converted</source>
        <comment>listing</comment>
        <translation>konvertiert</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>listing</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>interrupted</source>
        <comment>listing</comment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>not started</source>
        <comment>listing</comment>
        <translation>ausstehend</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>%1: converted earlier: %2</source>
        <translation>%1: früher konvertiert: %2</translation>
    </message>
    <message>
        <source>Converted earlier: nothing to convert</source>
        <translation>Früher konvertiert: nichts zu konvertieren</translation>
    </message>
    <message>
        <source>Converted earlier</source>
        <translation>Früher konvertiert</translation>
    </message>
    <message>
        <source>%1 was converted earlier</source>
        <translation>%1 wurde früher konvertiert</translation>
    </message>
    <message>
        <source>%1 was converted earlier into %2; nothing was written.

To make it again, choose Convert Again in its row's menu.</source>
        <translation>%1 wurde früher zu %2 konvertiert; nichts wurde geschrieben.

Um es neu zu erstellen, wählen Sie „Erneut konvertieren“ im Menü seiner Zeile.</translation>
    </message>
    <message>
        <source>already converted: %1</source>
        <translation>bereits konvertiert: %1</translation>
    </message>
    <message>
        <source>earlier</source>
        <comment>listing</comment>
        <translation>früher</translation>
    </message>
    <message>
        <source>%1: ready as it was, its proxy written to %2</source>
        <translation>%1: bereit, so wie es war; sein Proxy wurde nach %2 geschrieben</translation>
    </message>
    <message>
        <source>ready as it was, its proxy written in %1 to %2</source>
        <translation>bereit, so wie es war; sein Proxy in %1 nach %2 geschrieben</translation>
    </message>
</context>
<context>
    <name>SoundTiming</name>
    <message>
        <source>%1 s of sound before the first picture left out</source>
        <translation>%1 s Ton vor dem ersten Bild weggelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps in the sound (%1 s) filled with silence</source>
        <translation>
            <numerusform>%n Lücke im Ton (%1 s) mit Stille gefüllt</numerusform>
            <numerusform>%n Lücken im Ton (%1 s) mit Stille gefüllt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceIdentity</name>
    <message>
        <source>Could not read</source>
        <translation>Fehler beim Lesen von</translation>
    </message>
</context>
<context>
    <name>SystemPath</name>
    <message>
        <source>it is not a full path</source>
        <translation>es ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>es ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>die Datei ist nicht mehr da</translation>
    </message>
</context>
<context>
    <name>ToolRunner</name>
    <message>
        <source>No such program: '%1'</source>
        <translation>Kein solches Programm: '%1'</translation>
    </message>
    <message>
        <source>Command '%1' was stopped.</source>
        <translation>Befehl '%1' wurde angehalten.</translation>
    </message>
    <message>
        <source>Could not start '%1': %2</source>
        <translation>Konnte '%1' nicht starten: %2</translation>
    </message>
    <message>
        <source>Command '%1' died with signal %2.</source>
        <translation>Befehl '%1' wurde durch Signal %2 beendet.</translation>
    </message>
    <message>
        <source>Command '%1' returned non-zero exit status %2.</source>
        <translation>Befehl '%1' endete mit dem Status %2.</translation>
    </message>
    <message>
        <source>Command '%1' ended before it was given its input.</source>
        <translation>Befehl '%1' endete, bevor er seine Eingabe erhielt.</translation>
    </message>
</context>
<context>
    <name>UnfinishedFile</name>
    <message>
        <source>Could not create a file in '%1': %2</source>
        <translation>Konnte keine Datei in '%1' anlegen: %2</translation>
    </message>
    <message>
        <source>Warning: Could not give '%1' the date of '%2': %3</source>
        <translation>Warnung: Konnte '%1' nicht das Datum von '%2' geben: %3</translation>
    </message>
    <message>
        <source>Could not open the folder '%1': %2</source>
        <translation>Konnte den Ordner '%1' nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1; the finished encode could not be removed either and is left as '%2'</source>
        <translation>%1; die fertige Kodierung ließ sich auch nicht entfernen und bleibt als '%2'</translation>
    </message>
    <message>
        <source>Warning: Removed '%1', left unfinished by a run that ended without cleaning up.</source>
        <translation>Warnung: '%1' entfernt, unfertig hinterlassen von einem Lauf, der endete, ohne aufzuräumen.</translation>
    </message>
</context>
<context>
    <name>WorkingFiles</name>
    <message>
        <source>Could not create the folder</source>
        <translation>Fehler beim Anlegen des Ordners</translation>
    </message>
    <message>
        <source>'%1' is not a folder of your own, so the encoder's files cannot be kept there.</source>
        <translation>'%1' ist kein eigener Ordner, daher können die Dateien des Encoders dort nicht liegen.</translation>
    </message>
    <message>
        <source>Could not create the encoder's files in</source>
        <translation>Konnte die Dateien des Encoders nicht anlegen in</translation>
    </message>
</context>
</TS>
