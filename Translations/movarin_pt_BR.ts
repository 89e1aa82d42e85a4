<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation>Converte uma lista de arquivos de vídeo, cada um cortado como você escolher, em arquivos MP4, 3GPP e 3GPP2 para celulares e reprodutores portáteis.</translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation>Avisos das bibliotecas que o Movarin usa</translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation>Conversão concluída com falhas</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation>Nenhum arquivo convertido, com falha: %1.</translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation>1 arquivo convertido, com falha: %1.</translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation>Nenhum arquivo convertido.</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>1 arquivo convertido.</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation>
            <numerusform>%n arquivo convertido, com falha: %1.</numerusform>
            <numerusform>%n arquivos convertidos, com falha: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation>
            <numerusform>%n arquivo convertido.</numerusform>
            <numerusform>%n arquivos convertidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation>Arquivos de vídeo MPEG4 (*.mp4)</translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation>3GPP - Codec MP4 (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation>3GPP - Codec amr_nb (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation>3GPP2 - Codec MP4 (*.3g2)</translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation>3GPP2 - Codec amr_nb (*.3g2)</translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation>MP4 - Arquivos de vídeo H.264 (*.mp4)</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Qualidade baixa</translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation>Qualidade aceitável</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>Qualidade normal</translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation>Qualidade excelente</translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation>Qualidade máxima</translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation>1 canal, mono</translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation>2 canais, estéreo</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation>-14 LUFS (web, redes sociais)</translation>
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
        <translation>Marque os arquivos que deseja converter.</translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation>Não foi possível converter estes arquivos:

%1</translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation>Adicione à lista os arquivos de mídia que deseja converter.</translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation>Selecione a pasta de saída:</translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation>O caminho é inválido.</translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation>Este caminho é somente leitura.</translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Nada em reprodução</translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation>Adicione arquivos e clique em Reproduzir</translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation>Instalando as informações de conversão</translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation>Atual: 1, total: %1</translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation>Atual: %1, total: %2.</translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation>Atual: 1, total: ...</translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation>Ajustado a %1 MB, volume uniforme %2 LUFS</translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation>Ajustado a %1 MB</translation>
    </message>
    <message>
        <source>Even loudness %1 LUFS</source>
        <translation>Volume uniforme %1 LUFS</translation>
    </message>
</context>
<context>
    <name>SourceFileTypes</name>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Arquivos suportados (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation>Arquivos 3GP (*.3gp)</translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation>Arquivos AVI (*.avi)</translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation>Arquivos ASF (*.asf)</translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation>Arquivos Flash (*.flv,swf)</translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation>Arquivos MOV (*.mov)</translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation>Arquivos WMV (*.wmv)</translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation>Arquivos MP4 (*.mp4,*.m4v)</translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation>Arquivos MPEG (*.mpeg,*.mpg)</translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation>Arquivos RM (*.rm,*.rmvb)</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation>Arquivos Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Arquivos WebM (*.webm)</translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation>Arquivos MPEG-TS (*.ts,*.mts,*.m2ts)</translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation>Arquivos de vídeo Ogg (*.ogv)</translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation>Não foi possível parar o processo &quot;%1&quot; (ID do processo %2).
Encerre-o você mesmo antes de converter novamente.</translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation>Não foi possível desligar o computador: o sistema recusou a solicitação.
O Movarin continua em execução.</translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation>Iniciando o Movarin</translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation>Conversor de vídeo em lote</translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation>Corte, visualize e converta clipes para o seu celular</translation>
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
        <translation>Lendo informações dos arquivos</translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation>Lendo informações dos arquivos...</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Posição de reprodução</translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation>Este arquivo não pode ser reproduzido na pré-visualização:

%1</translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation>Erro ao ler os arquivos! Verifique os arquivos ou instale um novo codec.</translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation>%1: o Movarin não lê este tipo de arquivo</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation>Estes arquivos não foram adicionados:

%1</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Arquivos de origem</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation>Remover arquivos</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation>Aguarde . . .</translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation>Arquivo atual:</translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progresso total</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Atual:</translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation>Progresso do arquivo atual</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>Estado do codificador</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>Atualizar progresso</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation>Tem certeza de que deseja interromper o trabalho? </translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation>Tem certeza de que deseja interromper o processamento?</translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Resize window</source>
        <translation>Redimensionar janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation>Escrever para o suporte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ajuda (F1)</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation>Tipo de arquivo de saída</translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation>Tipo de saída:</translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation>Qualidade da conversão</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Selecionar pasta de saída</translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation>Desligar o computador ao terminar.</translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation>Abrir pasta de saída ao terminar</translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation>Conversão concluída: 1 arquivo convertido.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Escolher</translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation>
            <numerusform>Conversão concluída: %n arquivo convertido.</numerusform>
            <numerusform>Conversão concluída: %n arquivos convertidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation>O nome de perfil &quot;%1&quot; não pode ser usado: um nome não pode conter &quot;=&quot;, &quot;[&quot; ou &quot;]&quot;, nem começar ou terminar com um espaço.</translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation>Digite um nome</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation>Bitrate de vídeo (kbps):</translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation>Quadros (fps):</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation>Bitrate de áudio (kbps):</translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation>Amostragem (khz):</translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation>Volume (%):</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation>Tamanho máximo de cada arquivo</translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation>Tamanho máximo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation>Aplicado ao reiniciar.</translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation>Volume uniforme</translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation>Volume uniforme:</translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation>Início do recorte</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Fim do recorte</translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation>O início deve ser anterior ao fim (%1).</translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation>O fim deve ser posterior ao início (%1).</translation>
    </message>
</context>
</TS>
