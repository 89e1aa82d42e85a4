<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation>Konvertiert eine Liste von Videodateien, jede nach Wunsch gekürzt, in MP4-, 3GPP- und 3GPP2-Dateien für Handys und tragbare Player.</translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation>Hinweise zu den von Movarin verwendeten Bibliotheken</translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation>Konvertierung mit Fehlern abgeschlossen</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation>Keine Datei konvertiert, %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation>1 Datei konvertiert, %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation>Keine Datei konvertiert.</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>1 Datei konvertiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation>
            <numerusform>%n Datei konvertiert, %1 fehlgeschlagen.</numerusform>
            <numerusform>%n Dateien konvertiert, %1 fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation>
            <numerusform>%n Datei konvertiert.</numerusform>
            <numerusform>%n Dateien konvertiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation>MPEG4-Videodateien (*.mp4)</translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation>3GPP - MP4-Codec (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation>3GPP - amr_nb-Codec (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation>3GPP2 - MP4-Codec (*.3g2)</translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation>3GPP2 - amr_nb-Codec (*.3g2)</translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation>MP4 - H.264-Videodateien (*.mp4)</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Niedrige Qualität</translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation>Akzeptable Qualität</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>Normale Qualität</translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation>Sehr gute Qualität</translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation>Hervorragende Qualität</translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation>1 Kanal, Mono</translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation>2 Kanäle, Stereo</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation>-14 LUFS (Web, soziale Medien)</translation>
    </message>
    <message>
        <source>-16 LUFS</source>
        <translation>-16 LUFS</translation>
    </message>
    <message>
        <source>-23 LUFS (EBU R128)</source>
        <translation>-23 LUFS (EBU R128)</translation>
    </message>
</context>
<context>
    <name>JobLoop</name>
    <message>
        <source>Please tick the files to convert.</source>
        <translation>Bitte die zu konvertierenden Dateien ankreuzen.</translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation>Diese Dateien konnten nicht konvertiert werden:

%1</translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation>Bitte die zu konvertierenden Mediendateien zur Liste hinzufügen.</translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation>Bitte den Zielordner auswählen:</translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation>Der Pfad ist ungültig.</translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation>Dieser Pfad ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation>Dateien hinzufügen, dann mit „Abspielen“ ansehen</translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation>Wird konvertiert</translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation>Konvertierung wird vorbereitet</translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation>Aktuell: 1, Gesamt: %1</translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation>Aktuell: %1, Gesamt: %2.</translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation>Aktuell: 1, Gesamt: ...</translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation>Passend für %1 MB, Lautheit %2 LUFS</translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation>Passend für %1 MB</translation>
    </message>
    <message>
        <source>Even loudness %1 LUFS</source>
        <translation>Lautheit %1 LUFS</translation>
    </message>
</context>
<context>
    <name>SourceFileTypes</name>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Unterstützte Dateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation>3GP-Dateien (*.3gp)</translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation>AVI-Dateien (*.avi)</translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation>ASF-Dateien (*.asf)</translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation>Flash-Dateien (*.flv,swf)</translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation>MOV-Dateien (*.mov)</translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation>WMV-Dateien (*.wmv)</translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation>MP4-Dateien (*.mp4,*.m4v)</translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation>MPEG-Dateien (*.mpeg,*.mpg)</translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation>RM-Dateien (*.rm,*.rmvb)</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation>Matroska-Dateien (*.mkv)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>WebM-Dateien (*.webm)</translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation>MPEG-TS-Dateien (*.ts,*.mts,*.m2ts)</translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation>Ogg-Videodateien (*.ogv)</translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation>Der Prozess „%1“ (Prozess-ID %2) konnte nicht gestoppt werden.
Bitte den Prozess vor der nächsten Konvertierung selbst beenden.</translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation>Der Computer konnte nicht ausgeschaltet werden: Das System hat die Anfrage abgelehnt.
Movarin läuft weiter.</translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation>Movarin wird gestartet</translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation>Video-Stapelkonverter</translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation>Clips schneiden, ansehen und fürs Handy umwandeln</translation>
    </message>
    <message>
        <source>Starting up…</source>
        <translation>Wird gestartet …</translation>
    </message>
</context>
<context>
    <name>TFrmInitFileForm</name>
    <message>
        <source>Reading file information</source>
        <translation>Dateiinformationen werden gelesen</translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation>Dateiinformationen werden gelesen...</translation>
    </message>
</context>
<context>
    <name>TOpenSourceDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation>Diese Datei kann in der Vorschau nicht abgespielt werden:

%1</translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation>Fehler beim Lesen der Dateien! Bitte die Dateien prüfen oder einen neuen Codec installieren.</translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation>%1: kein Dateityp, den Movarin lesen kann</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation>Diese Dateien wurden nicht hinzugefügt:

%1</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation>Schnittdauer</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation>Dateien entfernen</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation>Bitte warten . . .</translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation>Fortschritt der aktuellen Datei</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>Encoder-Status</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>Fortschritt aktualisieren</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation>Die Konvertierung wirklich abbrechen? </translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation>Die Verarbeitung wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Resize window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation>An den Support schreiben</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation>Ausgabedateityp</translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation>Ausgabetyp:</translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation>Konvertierungsqualität</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation>Computer nach Abschluss ausschalten.</translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation>Zielordner nach Abschluss öffnen</translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation>Konvertierung abgeschlossen: 1 Datei konvertiert.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Wählen</translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation>
            <numerusform>Konvertierung abgeschlossen: %n Datei konvertiert.</numerusform>
            <numerusform>Konvertierung abgeschlossen: %n Dateien konvertiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation>Der Profilname „%1“ kann nicht verwendet werden: Ein Name darf weder „=“, „[“ noch „]“ enthalten und nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation>Bitte einen Namen eingeben</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation>Eigenes Profil:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation>Videogröße:</translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation>Videobitrate(kbps):</translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation>Bildrate(fps):</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation>Audiobitrate(kbps):</translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation>Abtastrate(khz):</translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation>Lautstärke(%):</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Audiokanäle:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation>Maximale Größe je Datei</translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation>Max. Dateigröße:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation>Gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation>Lautheit angleichen</translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation>Lautheit angleichen:</translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation>Schnittanfang</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Schnittende</translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation>Die Startzeit muss vor der Endzeit liegen (%1).</translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation>Die Endzeit muss nach der Startzeit liegen (%1).</translation>
    </message>
</context>
</TS>
