<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FolderWatch</name>
    <message numerus="yes">
        <source>The system does not tell of changes in '%1'; it is looked at every %n seconds.</source>
        <translation>
            <numerusform>The system does not tell of changes in '%1'; it is looked at every %n second.</numerusform>
            <numerusform>The system does not tell of changes in '%1'; it is looked at every %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Convert %n</source>
        <translation>
            <numerusform>Convert %n</numerusform>
            <numerusform>Convert %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n converted</numerusform>
            <numerusform>%n converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to convert</source>
        <translation>
            <numerusform>%n to convert</numerusform>
            <numerusform>%n to convert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound only</source>
        <translation>
            <numerusform>%n sound only</numerusform>
            <numerusform>%n sound only</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to WAV</source>
        <translation>
            <numerusform>%n to WAV</numerusform>
            <numerusform>%n to WAV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to rewrap</source>
        <translation>
            <numerusform>%n to rewrap</numerusform>
            <numerusform>%n to rewrap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n ready</numerusform>
            <numerusform>%n ready</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n unreadable</numerusform>
            <numerusform>%n unreadable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n proxies to make</source>
        <translation>
            <numerusform>%n proxy to make</numerusform>
            <numerusform>%n proxies to make</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n file: %1</numerusform>
            <numerusform>%n files: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>Last %n lines of log:</source>
        <translation>
            <numerusform>Last %n line of log:</numerusform>
            <numerusform>Last %n lines of log:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>%n of %1 files could not be converted.</numerusform>
            <numerusform>%n of %1 files could not be converted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted:</source>
        <translation>
            <numerusform>%n of %1 files could not be converted:</numerusform>
            <numerusform>%n of %1 files could not be converted:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundTiming</name>
    <message numerus="yes">
        <source>%n gaps in the sound (%1 s) filled with silence</source>
        <translation>
            <numerusform>%n gap in the sound (%1 s) filled with silence</numerusform>
            <numerusform>%n gaps in the sound (%1 s) filled with silence</numerusform>
        </translation>
    </message>
</context>
</TS>
