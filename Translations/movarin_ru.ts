<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation>Конвертирует список видеофайлов, каждый из которых можно обрезать по своему выбору, в файлы MP4, 3GPP и 3GPP2 для телефонов и портативных плееров.</translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation>Сведения о библиотеках, используемых в Movarin</translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation>Конвертация завершена с ошибками</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Конвертация завершена</translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation>Ни один файл не конвертирован, ошибок: %1.</translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation>Конвертирован 1 файл, ошибок: %1.</translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation>Ни один файл не конвертирован.</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>Конвертирован 1 файл.</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation>
            <numerusform>Конвертирован %n файл, ошибок: %1.</numerusform>
            <numerusform>Конвертировано %n файла, ошибок: %1.</numerusform>
            <numerusform>Конвертировано %n файлов, ошибок: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation>
            <numerusform>Конвертирован %n файл.</numerusform>
            <numerusform>Конвертировано %n файла.</numerusform>
            <numerusform>Конвертировано %n файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation>Видеофайлы MPEG4 (*.mp4)</translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation>3GPP - кодек MP4 (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation>3GPP - кодек amr_nb (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation>3GPP2 - кодек MP4 (*.3g2)</translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation>3GPP2 - кодек amr_nb (*.3g2)</translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation>MP4 - видеофайлы H.264 (*.mp4)</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Низкое качество</translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation>Приемлемое качество</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>Обычное качество</translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation>Отличное качество</translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation>Превосходное качество</translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation>1 канал, моно</translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation>2 канала, стерео</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Как в исходном файле</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation>-14 LUFS (веб, соцсети)</translation>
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
        <translation>Отметьте файлы, которые нужно конвертировать.</translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation>Не удалось конвертировать следующие файлы:

%1</translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation>Добавьте в список медиафайлы, которые нужно конвертировать.</translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation>Выберите выходную папку:</translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation>Недопустимый путь.</translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation>Этот путь доступен только для чтения.</translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Ничего не воспроизводится</translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation>Добавьте файлы и нажмите «Воспроизвести»</translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation>Подготовка к конвертации</translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation>Текущий: 1, всего: %1</translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation>Текущий: %1, всего: %2.</translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation>Текущий: 1, всего: ...</translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation>Уместить в %1 МБ, громкость %2 LUFS</translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation>Уместить в %1 МБ</translation>
    </message>
    <message>
        <source>Even loudness %1 LUFS</source>
        <translation>Громкость %1 LUFS</translation>
    </message>
</context>
<context>
    <name>SourceFileTypes</name>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Поддерживаемые файлы (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation>Файлы 3GP (*.3gp)</translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation>Файлы AVI (*.avi)</translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation>Файлы ASF (*.asf)</translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation>Файлы Flash (*.flv,swf)</translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation>Файлы MOV (*.mov)</translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation>Файлы WMV (*.wmv)</translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation>Файлы MP4 (*.mp4,*.m4v)</translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation>Файлы MPEG (*.mpeg,*.mpg)</translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation>Файлы RM (*.rm,*.rmvb)</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation>Файлы Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Файлы WebM (*.webm)</translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation>Файлы MPEG-TS (*.ts,*.mts,*.m2ts)</translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation>Видеофайлы Ogg (*.ogv)</translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation>Не удалось остановить процесс «%1» (идентификатор процесса %2).
Завершите его вручную, прежде чем снова запускать конвертацию.</translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation>Не удалось выключить компьютер: система отклонила запрос.
Movarin продолжает работу.</translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation>Запуск Movarin</translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation>Пакетный видеоконвертер</translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation>Обрезка, просмотр и конвертация видео для телефона</translation>
    </message>
    <message>
        <source>Starting up…</source>
        <translation>Запуск…</translation>
    </message>
</context>
<context>
    <name>TFrmInitFileForm</name>
    <message>
        <source>Reading file information</source>
        <translation>Чтение сведений о файлах</translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation>Чтение сведений о файлах...</translation>
    </message>
</context>
<context>
    <name>TOpenSourceDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation>Этот файл невозможно воспроизвести в окне предпросмотра:

%1</translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation>Ошибка чтения файлов! Проверьте файлы или установите нужный кодек.</translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation>%1: Movarin не читает файлы этого типа</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation>Следующие файлы не были добавлены:

%1</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation>Фрагмент</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation>Удалить файлы из списка</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation>Пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation>Текущий файл:</translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Текущий:</translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation>Прогресс текущего файла</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>Состояние кодировщика</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>Обновить прогресс</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation>Вы действительно хотите остановить работу? </translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation>Вы действительно хотите прервать обработку?</translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <source>Convert</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Resize window</source>
        <translation>Изменить размер окна</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation>Написать в службу поддержки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Справка (F1)</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation>Тип выходного файла</translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation>Качество конвертации</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Выходная папка</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Выбрать выходную папку</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Выбор выходной папки</translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation>Выключить компьютер по завершении.</translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation>Открыть выходную папку по завершении</translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation>Конвертация завершена: конвертирован 1 файл.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Выбрать</translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation>
            <numerusform>Конвертация завершена: конвертирован %n файл.</numerusform>
            <numerusform>Конвертация завершена: конвертировано %n файла.</numerusform>
            <numerusform>Конвертация завершена: конвертировано %n файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation>Имя профиля «%1» использовать нельзя: имя не может содержать символы &quot;=&quot;, &quot;[&quot; или &quot;]&quot;, а также начинаться или заканчиваться пробелом.</translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation>Видео, kbps:</translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation>Частота, fps:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Пропорции:</translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation>Аудио, kbps:</translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation>Частота, khz:</translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation>Громкость, %:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Каналы:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation>Максимальный размер каждого файла</translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation>Макс. размер:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation>Применится после перезапуска.</translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation>Ровная громкость</translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation>Ровная громкость:</translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation>Начало фрагмента</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Конец фрагмента</translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation>Начало должно быть раньше конца (%1).</translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation>Конец должен быть позже начала (%1).</translation>
    </message>
</context>
</TS>
