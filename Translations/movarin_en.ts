<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-16 LUFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-23 LUFS (EBU R128)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobLoop</name>
    <message>
        <source>Please tick the files to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even loudness %1 LUFS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceFileTypes</name>
    <message>
        <source>Supported Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting up…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmInitFileForm</name>
    <message>
        <source>Reading file information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpenSourceDialog</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
