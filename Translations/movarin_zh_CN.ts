<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation>将列表中的视频文件按您选择的范围逐个剪辑，并转换为适用于手机和便携式播放器的 MP4、3GPP 和 3GPP2 文件。</translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation>Movarin 所用程序库的许可声明</translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation>转换已完成，但部分失败</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>转换已完成</translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation>没有文件被转换，%1 个失败。</translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation>已转换 1 个文件，%1 个失败。</translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation>没有文件被转换。</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>已转换 1 个文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation>
            <numerusform>已转换 %n 个文件，%1 个失败。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation>
            <numerusform>已转换 %n 个文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation>MPEG4 视频文件 (*.mp4)</translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation>3GPP - MP4 编解码器 (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation>3GPP - amr_nb 编解码器 (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation>3GPP2 - MP4 编解码器 (*.3g2)</translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation>3GPP2 - amr_nb 编解码器 (*.3g2)</translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation>MP4 - H.264 视频文件 (*.mp4)</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>低质量</translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation>一般质量</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>标准质量</translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation>超高质量</translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation>1 声道，单声道</translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation>2 声道，立体声</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation>-14 LUFS（网络、社交媒体）</translation>
    </message>
    <message>
        <source>-16 LUFS</source>
        <translation>-16 LUFS</translation>
    </message>
    <message>
        <source>-23 LUFS (EBU R128)</source>
        <translation>-23 LUFS（EBU R128）</translation>
    </message>
</context>
<context>
    <name>JobLoop</name>
    <message>
        <source>Please tick the files to convert.</source>
        <translation>请勾选要转换的文件。</translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation>以下文件无法转换：

%1</translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation>请将要转换的媒体文件添加到列表中。</translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation>请选择输出文件夹：</translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation>路径无效。</translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation>这是只读路径。</translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>未在播放</translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation>添加文件，然后点击“播放”预览</translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation>正在准备转换信息</translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation>当前：1，总计：%1</translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation>当前：%1，总计：%2。</translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation>当前：1，总计：...</translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation>限制在 %1 MB 以内，响度均衡 %2 LUFS</translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation>限制在 %1 MB 以内</translation>
    </message>
    <message>
        <source>Even loudness %1 LUFS</source>
        <translation>响度均衡 %1 LUFS</translation>
    </message>
</context>
<context>
    <name>SourceFileTypes</name>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支持的文件 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation>3GP 文件 (*.3gp)</translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation>AVI 文件 (*.avi)</translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation>ASF 文件 (*.asf)</translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation>Flash 文件 (*.flv,swf)</translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation>MOV 文件 (*.mov)</translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation>WMV 文件 (*.wmv)</translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation>MP4 文件 (*.mp4,*.m4v)</translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation>MPEG 文件 (*.mpeg,*.mpg)</translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation>RM 文件 (*.rm,*.rmvb)</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation>Matroska 文件 (*.mkv)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>WebM 文件 (*.webm)</translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation>MPEG-TS 文件 (*.ts,*.mts,*.m2ts)</translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation>Ogg 视频文件 (*.ogv)</translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation>无法停止进程“%1”（进程 ID %2）。
请先自行结束该进程，然后再重新转换。</translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation>无法关闭计算机：系统拒绝了该请求。
Movarin 将继续运行。</translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation>Movarin 正在启动</translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation>批量视频转换器</translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation>剪辑、预览并转换适合手机播放的视频片段</translation>
    </message>
    <message>
        <source>Starting up…</source>
        <translation>正在启动…</translation>
    </message>
</context>
<context>
    <name>TFrmInitFileForm</name>
    <message>
        <source>Reading file information</source>
        <translation>正在读取文件信息</translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation>正在读取文件信息...</translation>
    </message>
</context>
<context>
    <name>TOpenSourceDialog</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation>此文件无法在预览中播放：

%1</translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation>读取文件出错！请检查文件或安装新的编解码器。</translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation>%1：Movarin 不支持此文件类型</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及其他 %1 个</translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation>以下文件未添加：

%1</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation>剪辑时长</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation>移除文件</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation>当前转换文件：</translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation>总进度：</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>总进度</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>当前文件：</translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation>当前文件进度</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>编码器状态</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>刷新进度</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation>确定要停止当前任务吗？ </translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation>确定要停止处理吗？</translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Resize window</source>
        <translation>调整窗口大小</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation>联系技术支持</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>帮助 (F1)</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation>输出文件类型</translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation>输出类型：</translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation>转换质量</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>转换质量：</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出目录：</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation>任务完成后关闭计算机。</translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation>完成后打开输出文件夹</translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation>转换已完成：已转换 1 个文件。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation>
            <numerusform>转换已完成：已转换 %n 个文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation>无法使用配置名称“%1”：名称不能包含“=”、“[”或“]”，也不能以空格开头或结尾。</translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation>自定义配置：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation>视频尺寸：</translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation>视频码率(kbps)：</translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation>帧率(fps)：</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>宽高比：</translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation>音频码率(kbps)：</translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation>采样率(khz)：</translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation>音量(%)：</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>声道：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation>每个文件不超过</translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation>每个文件不超过：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation>下次启动时生效。</translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation>响度均衡</translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation>响度均衡：</translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation>剪辑起点</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>剪辑终点</translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation>开始时间必须早于结束时间（%1）。</translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation>结束时间必须晚于开始时间（%1）。</translation>
    </message>
</context>
</TS>
