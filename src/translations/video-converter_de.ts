<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>%1: %2. Try '%1 --help'.
</source>
        <translation>%1: %2. Siehe '%1 --help'.
</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1  downloading...  %2</source>
        <translation>%1  wird heruntergeladen...  %2</translation>
    </message>
    <message>
        <source> converting...</source>
        <translation> wird konvertiert...</translation>
    </message>
    <message>
        <source>  %1 left</source>
        <translation>  noch %1</translation>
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
PCM-Ton (16 Bit, 24 Bit oder Gleitkomma, so tief wie der der Eingabe), die DaVinci Resolve direkt
importiert, oder mit --target web den Export eines Schnitts in eine MP4-Datei, die Browser und
Smartphones abspielen.

Beispiel: %1 -q high -o ~/resolve ~/clips/*.mp4</translation>
    </message>
    <message>
        <source>no input given</source>
        <translation>keine Eingabe angegeben</translation>
    </message>
    <message>
        <source>no video files in the folders given</source>
        <translation>keine Videodateien in den angegebenen Ordnern</translation>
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
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Select video file </source>
        <translation>Videodatei auswählen </translation>
    </message>
    <message>
        <source> enter URL:</source>
        <translation> URL eingeben:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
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
        <source>Output Directory:</source>
        <translation>Ausgabeordner:</translation>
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
        <source>%1 files: %2</source>
        <translation>%1 Dateien: %2</translation>
    </message>
    <message>
        <source>Convert %1</source>
        <translation>%1 konvertieren</translation>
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
        <source>the file is no longer there</source>
        <translation>die Datei ist nicht mehr da</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source> · %1 in all</source>
        <translation> · insgesamt %1</translation>
    </message>
    <message>
        <source> · %1 free</source>
        <translation> · %1 frei</translation>
    </message>
    <message>
        <source> · does not fit</source>
        <translation> · passt nicht</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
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
</TS>
