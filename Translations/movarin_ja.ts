<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation>リスト内の動画ファイルを指定どおりにそれぞれトリミングし、携帯電話やポータブルプレーヤー向けの MP4、3GPP、3GPP2 ファイルに変換します。</translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation>Movarin が使用しているライブラリのライセンス表記</translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation>変換が完了しました (一部失敗)</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>変換が完了しました</translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation>ファイルは変換されず、%1 個が失敗しました。</translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation>1 個のファイルを変換し、%1 個が失敗しました。</translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation>ファイルは変換されませんでした。</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>1 個のファイルを変換しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation>
            <numerusform>%n 個のファイルを変換し、%1 個が失敗しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation>
            <numerusform>%n 個のファイルを変換しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation>MPEG4 動画ファイル (*.mp4)</translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation>3GPP - MP4 コーデック (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation>3GPP - amr_nb コーデック (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation>3GPP2 - MP4 コーデック (*.3g2)</translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation>3GPP2 - amr_nb コーデック (*.3g2)</translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation>MP4 - H.264 動画ファイル (*.mp4)</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>低品質</translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation>やや低品質</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>標準品質</translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation>1 チャンネル、モノラル</translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation>2 チャンネル、ステレオ</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>ソースと同じ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation>-14 LUFS（Web・SNS）</translation>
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
        <translation>変換するファイルにチェックを付けてください。</translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation>次のファイルは変換できませんでした:

%1</translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation>変換するメディアファイルをリストに追加してください。</translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation>出力フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation>パスが無効です。</translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation>このパスは読み取り専用です。</translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>再生していません</translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation>ファイルを追加し、「再生」でプレビュー</translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation>変換情報を準備中</translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation>現在: 1、合計: %1</translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation>現在: %1、合計: %2</translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation>現在: 1、合計: ...</translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation>%1 MB 以内に収める、音量の均一化 %2 LUFS</translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation>%1 MB 以内に収める</translation>
    </message>
    <message>
        <source>Even loudness %1 LUFS</source>
        <translation>音量の均一化 %1 LUFS</translation>
    </message>
</context>
<context>
    <name>SourceFileTypes</name>
    <message>
        <source>Supported Files (%1)</source>
        <translation>対応ファイル (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation>3GP ファイル (*.3gp)</translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation>AVI ファイル (*.avi)</translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation>ASF ファイル (*.asf)</translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation>Flash ファイル (*.flv,swf)</translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation>MOV ファイル (*.mov)</translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation>WMV ファイル (*.wmv)</translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation>MP4 ファイル (*.mp4,*.m4v)</translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation>MPEG ファイル (*.mpeg,*.mpg)</translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation>RM ファイル (*.rm,*.rmvb)</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation>Matroska ファイル (*.mkv)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>WebM ファイル (*.webm)</translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation>MPEG-TS ファイル (*.ts,*.mts,*.m2ts)</translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation>Ogg 動画ファイル (*.ogv)</translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation>プロセス「%1」(プロセス ID %2) を停止できませんでした。
再度変換する前に、このプロセスを手動で終了してください。</translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation>コンピューターの電源を切れませんでした: システムが要求を拒否しました。
Movarin は引き続き実行されます。</translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation>Movarin を起動しています</translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation>一括動画変換ツール</translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation>クリップをトリム・プレビューし、スマホ向けに変換</translation>
    </message>
    <message>
        <source>Starting up…</source>
        <translation>起動しています…</translation>
    </message>
</context>
<context>
    <name>TFrmInitFileForm</name>
    <message>
        <source>Reading file information</source>
        <translation>ファイル情報を読み込んでいます</translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation>ファイル情報を読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>TOpenSourceDialog</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation>このファイルはプレビューで再生できません:

%1</translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation>ファイルの読み込みに失敗しました。ファイルを確認するか、新しいコーデックをインストールしてください。</translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation>%1: Movarin が読み込めない形式です</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 個</translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation>次のファイルは追加されませんでした:

%1</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時間</translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation>カット時間</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation>変換中のファイル:</translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation>全体:</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>現在:</translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation>現在のファイルの進行状況</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>エンコーダーの状態</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>進行状況を更新</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>残り時間: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation>作業を中止してもよろしいですか? </translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation>処理を中止してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Resize window</source>
        <translation>ウィンドウのサイズ変更</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>ヘルプ (F1)</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation>出力ファイル形式</translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation>変換品質</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>変換品質:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>出力先:</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation>完了後にコンピューターの電源を切る。</translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation>完了後に出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation>変換完了: 1 個のファイルを変換しました。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation>
            <numerusform>変換完了: %n 個のファイルを変換しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation>プロファイル名「%1」は使用できません: 名前には「=」「[」「]」を含めることができず、先頭または末尾を空白にすることもできません。</translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation>映像サイズ:</translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation>映像ビットレート(kbps):</translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation>フレームレート(fps):</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>アスペクト比:</translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation>音声ビットレート(kbps):</translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation>サンプリング(khz):</translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation>音量(%):</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation>各ファイルの上限</translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation>各ファイルの上限:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation>次回の起動時に適用されます。</translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation>音量の均一化</translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation>音量の均一化:</translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation>トリム開始</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>トリム終了</translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation>開始時間は終了時間 (%1) より前にする必要があります。</translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation>終了時間は開始時間 (%1) より後にする必要があります。</translation>
    </message>
</context>
</TS>
