<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation>Convierte una lista de archivos de vídeo, cada uno recortado como elija, en archivos MP4, 3GPP y 3GPP2 para teléfonos y reproductores portátiles.</translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation>Avisos de las bibliotecas que usa Movarin</translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation>Conversión finalizada con errores</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversión finalizada</translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation>Ningún archivo convertido, fallidos: %1.</translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation>1 archivo convertido, fallidos: %1.</translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation>Ningún archivo convertido.</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>1 archivo convertido.</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation>
            <numerusform>%n archivo convertido, fallidos: %1.</numerusform>
            <numerusform>%n archivos convertidos, fallidos: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation>
            <numerusform>%n archivo convertido.</numerusform>
            <numerusform>%n archivos convertidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation>Archivos de vídeo MPEG4 (*.mp4)</translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation>3GPP - Códec MP4 (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation>3GPP - Códec amr_nb (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation>3GPP2 - Códec MP4 (*.3g2)</translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation>3GPP2 - Códec amr_nb (*.3g2)</translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation>MP4 - Archivos de vídeo H.264 (*.mp4)</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Calidad baja</translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation>Calidad aceptable</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>Calidad normal</translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation>Calidad excelente</translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation>Calidad máxima</translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation>1 canal, mono</translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation>2 canales, estéreo</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation>-14 LUFS (web, redes sociales)</translation>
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
        <translation>Marque los archivos que desea convertir.</translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation>No se pudieron convertir estos archivos:

%1</translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation>Añada a la lista los archivos multimedia que desea convertir.</translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation>Seleccione la carpeta de salida:</translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation>La ruta no es válida.</translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation>Esta ruta es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>No se reproduce nada</translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation>Añada archivos y pulse Reproducir para verlos</translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation>Instalando la información de conversión</translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation>Actual: 1, total: %1</translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation>Actual: %1, total: %2.</translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation>Actual: 1, total: ...</translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation>Ajustado a %1 MB, volumen uniforme %2 LUFS</translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation>Ajustado a %1 MB</translation>
    </message>
    <message>
        <source>Even loudness %1 LUFS</source>
        <translation>Volumen uniforme %1 LUFS</translation>
    </message>
</context>
<context>
    <name>SourceFileTypes</name>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Archivos compatibles (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation>Archivos 3GP (*.3gp)</translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation>Archivos AVI (*.avi)</translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation>Archivos ASF (*.asf)</translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation>Archivos Flash (*.flv,swf)</translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation>Archivos MOV (*.mov)</translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation>Archivos WMV (*.wmv)</translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation>Archivos MP4 (*.mp4,*.m4v)</translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation>Archivos MPEG (*.mpeg,*.mpg)</translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation>Archivos RM (*.rm,*.rmvb)</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation>Archivos Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Archivos WebM (*.webm)</translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation>Archivos MPEG-TS (*.ts,*.mts,*.m2ts)</translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation>Archivos de vídeo Ogg (*.ogv)</translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation>No se pudo detener el proceso &quot;%1&quot; (ID de proceso %2).
Finalícelo usted mismo antes de volver a convertir.</translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation>No se pudo apagar el equipo: el sistema rechazó la solicitud.
Movarin sigue en ejecución.</translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation>Iniciando Movarin</translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation>Conversor de vídeo por lotes</translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation>Recorte, previsualice y convierta clips para su móvil</translation>
    </message>
    <message>
        <source>Starting up…</source>
        <translation>Iniciando…</translation>
    </message>
</context>
<context>
    <name>TFrmInitFileForm</name>
    <message>
        <source>Reading file information</source>
        <translation>Leyendo información de archivos</translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation>Leyendo información de archivos...</translation>
    </message>
</context>
<context>
    <name>TOpenSourceDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation>Este archivo no se puede reproducir en la vista previa:

%1</translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation>¡Error al leer los archivos! Compruebe los archivos o instale un códec nuevo.</translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation>%1: Movarin no lee este tipo de archivo</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation>No se añadieron estos archivos:

%1</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Archivos de origen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation>Quitar archivos</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation>Espere . . .</translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation>Archivo actual:</translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation>Progreso del archivo actual</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>Estado del codificador</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>Actualizar progreso</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation>¿Seguro que desea detener el trabajo? </translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation>¿Seguro que desea detener el procesamiento?</translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Resize window</source>
        <translation>Redimensionar ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página principal</translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation>Escribir al soporte técnico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ayuda (F1)</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation>Tipo de archivo de salida</translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation>Tipo de salida:</translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation>Calidad de conversión</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Seleccionar carpeta de salida</translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation>Apagar el equipo al terminar.</translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation>Abrir carpeta de salida al terminar</translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation>Conversión finalizada: 1 archivo convertido.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Elegir</translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation>
            <numerusform>Conversión finalizada: %n archivo convertido.</numerusform>
            <numerusform>Conversión finalizada: %n archivos convertidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation>No se puede usar el nombre de perfil &quot;%1&quot;: un nombre no puede contener &quot;=&quot;, &quot;[&quot; ni &quot;]&quot;, ni empezar o terminar con un espacio.</translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation>Bitrate de vídeo (kbps):</translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation>Fotogramas (fps):</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporción:</translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation>Bitrate de audio (kbps):</translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation>Muestreo (khz):</translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation>Volumen (%):</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation>Tamaño máximo de cada archivo</translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation>Tamaño máximo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation>Se aplica al reiniciar.</translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation>Volumen uniforme</translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation>Volumen uniforme:</translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation>Inicio del recorte</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Fin del recorte</translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation>El inicio debe ser anterior al fin (%1).</translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation>El fin debe ser posterior al inicio (%1).</translation>
    </message>
</context>
</TS>
