<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 files for phones and portable players.</source>
        <translation>Convertit une liste de fichiers vidéo, chacun découpé à votre guise, en fichiers MP4, 3GPP et 3GPP2 pour téléphones et lecteurs portables.</translation>
    </message>
    <message>
        <source>Notices of the libraries Movarin uses</source>
        <translation>Mentions des bibliothèques utilisées par Movarin</translation>
    </message>
</context>
<context>
    <name>BatchEndNotice</name>
    <message>
        <source>Conversion finished with failures</source>
        <translation>Conversion terminée avec des échecs</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>No file converted, %1 failed.</source>
        <translation>Aucun fichier converti, %1 en échec.</translation>
    </message>
    <message>
        <source>1 file converted, %1 failed.</source>
        <translation>1 fichier converti, %1 en échec.</translation>
    </message>
    <message>
        <source>No file converted.</source>
        <translation>Aucun fichier converti.</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>1 fichier converti.</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted, %1 failed.</source>
        <translation>
            <numerusform>%n fichier converti, %1 en échec.</numerusform>
            <numerusform>%n fichiers convertis, %1 en échec.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files converted.</source>
        <translation>
            <numerusform>%n fichier converti.</numerusform>
            <numerusform>%n fichiers convertis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTables</name>
    <message>
        <source>MPEG4 Video Files (*.mp4)</source>
        <translation>Fichiers vidéo MPEG4 (*.mp4)</translation>
    </message>
    <message>
        <source>3GPP - MP4 Codec (*.3gp)</source>
        <translation>3GPP - codec MP4 (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP - amr_nb Codec (*.3gp)</source>
        <translation>3GPP - codec amr_nb (*.3gp)</translation>
    </message>
    <message>
        <source>3GPP2 - MP4 Codec (*.3g2)</source>
        <translation>3GPP2 - codec MP4 (*.3g2)</translation>
    </message>
    <message>
        <source>3GPP2 - amr_nb Codec (*.3g2)</source>
        <translation>3GPP2 - codec amr_nb (*.3g2)</translation>
    </message>
    <message>
        <source>MP4 - H.264 Video Files (*.mp4)</source>
        <translation>MP4 - fichiers vidéo H.264 (*.mp4)</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Qualité faible</translation>
    </message>
    <message>
        <source>Acceptable Quality</source>
        <translation>Qualité acceptable</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Excellent Quality</source>
        <translation>Qualité excellente</translation>
    </message>
    <message>
        <source>Superb Quality</source>
        <translation>Qualité exceptionnelle</translation>
    </message>
    <message>
        <source>1 channel, Mono</source>
        <translation>1 canal, mono</translation>
    </message>
    <message>
        <source>2 channels, Stereo</source>
        <translation>2 canaux, stéréo</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>-14 LUFS (web, social)</source>
        <translation>-14 LUFS (web, réseaux sociaux)</translation>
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
        <translation>Veuillez cocher les fichiers à convertir.</translation>
    </message>
    <message>
        <source>These files could not be converted:

%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être convertis&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Please add media files you want to convert into the list.</source>
        <translation>Veuillez ajouter à la liste les fichiers multimédias à convertir.</translation>
    </message>
</context>
<context>
    <name>OutputFolderChooser</name>
    <message>
        <source>Please select output folder:</source>
        <translation>Veuillez sélectionner le dossier de destination&#xa0;:</translation>
    </message>
    <message>
        <source>The path is invalid.</source>
        <translation>Le chemin n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>This is a read-only path.</source>
        <translation>Ce chemin est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>TPreviewVideoWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Aucune lecture en cours</translation>
    </message>
    <message>
        <source>Add files, then press Play to preview</source>
        <translation>Ajoutez des fichiers, puis « Lire » pour les voir</translation>
    </message>
</context>
<context>
    <name>ProgressReading</name>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>Installing convert information</source>
        <translation>Préparation de la conversion</translation>
    </message>
    <message>
        <source>Current: 1, Total: %1</source>
        <translation>En cours&#xa0;: 1, total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current: %1 , Total: %2.</source>
        <translation>En cours&#xa0;: %1, total&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Current: 1, Total: ...</source>
        <translation>En cours&#xa0;: 1, total&#xa0;: ...</translation>
    </message>
    <message>
        <source>Fit in %1 MB, even loudness %2 LUFS</source>
        <translation>Ajusté à %1 Mo, volume uniforme %2 LUFS</translation>
    </message>
    <message>
        <source>Fit in %1 MB</source>
        <translation>Ajusté à %1 Mo</translation>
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
        <translation>Fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>3GP Files (*.3gp)</source>
        <translation>Fichiers 3GP (*.3gp)</translation>
    </message>
    <message>
        <source>AVI Files (*.avi)</source>
        <translation>Fichiers AVI (*.avi)</translation>
    </message>
    <message>
        <source>ASF Files (*.asf)</source>
        <translation>Fichiers ASF (*.asf)</translation>
    </message>
    <message>
        <source>Flash Files (*.flv,swf)</source>
        <translation>Fichiers Flash (*.flv,swf)</translation>
    </message>
    <message>
        <source>MOV Files (*.mov)</source>
        <translation>Fichiers MOV (*.mov)</translation>
    </message>
    <message>
        <source>WMV Files (*.wmv)</source>
        <translation>Fichiers WMV (*.wmv)</translation>
    </message>
    <message>
        <source>MP4 File (*.mp4,*.m4v)</source>
        <translation>Fichiers MP4 (*.mp4,*.m4v)</translation>
    </message>
    <message>
        <source>MPEG Files (*.mpeg,*.mpg)</source>
        <translation>Fichiers MPEG (*.mpeg,*.mpg)</translation>
    </message>
    <message>
        <source>RM Files (*.rm,*.rmvb)</source>
        <translation>Fichiers RM (*.rm,*.rmvb)</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv)</source>
        <translation>Fichiers Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Fichiers WebM (*.webm)</translation>
    </message>
    <message>
        <source>MPEG-TS Files (*.ts,*.mts,*.m2ts)</source>
        <translation>Fichiers MPEG-TS (*.ts,*.mts,*.m2ts)</translation>
    </message>
    <message>
        <source>Ogg Video Files (*.ogv)</source>
        <translation>Fichiers vidéo Ogg (*.ogv)</translation>
    </message>
</context>
<context>
    <name>StopActions</name>
    <message>
        <source>The process &quot;%1&quot; (process id %2) could not be stopped.
Please end it yourself before you convert again.</source>
        <translation>Le processus «&#xa0;%1&#xa0;» (identifiant de processus %2) n&apos;a pas pu être arrêté.
Veuillez le terminer vous-même avant de relancer une conversion.</translation>
    </message>
    <message>
        <source>The computer could not be switched off: the system refused the request.
Movarin goes on running.</source>
        <translation>L&apos;ordinateur n&apos;a pas pu être éteint&#xa0;: le système a refusé la demande.
Movarin continue de fonctionner.</translation>
    </message>
</context>
<context>
    <name>SystemActions</name>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>TFrmFlashForm</name>
    <message>
        <source>Movarin is starting</source>
        <translation>Démarrage de Movarin</translation>
    </message>
    <message>
        <source>Batch video converter</source>
        <translation>Convertisseur vidéo par lots</translation>
    </message>
    <message>
        <source>Trim, preview and convert clips for your phone</source>
        <translation>Coupez, visionnez et convertissez vos clips pour mobile</translation>
    </message>
    <message>
        <source>Starting up…</source>
        <translation>Démarrage…</translation>
    </message>
</context>
<context>
    <name>TFrmInitFileForm</name>
    <message>
        <source>Reading file information</source>
        <translation>Lecture des informations des fichiers</translation>
    </message>
    <message>
        <source>Reading file information...</source>
        <translation>Lecture des informations des fichiers...</translation>
    </message>
</context>
<context>
    <name>TOpenSourceDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>This file cannot be played in the preview:

%1</source>
        <translation>Ce fichier ne peut pas être lu dans l&apos;aperçu&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>TSourceListPanel</name>
    <message>
        <source>Files reading error! Please check your files or install a new codec.</source>
        <translation>Erreur de lecture des fichiers&#xa0;! Veuillez vérifier vos fichiers ou installer un nouveau codec.</translation>
    </message>
    <message>
        <source>%1: not a type Movarin reads</source>
        <translation>%1&#xa0;: type non pris en charge par Movarin</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>These files were not added:

%1</source>
        <translation>Ces fichiers n&apos;ont pas été ajoutés&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Fichiers sources</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Cut Time</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Remove files</source>
        <translation>Retirer des fichiers</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
</context>
<context>
    <name>TfrmConverting</name>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Please wait . . .</source>
        <translation>Veuillez patienter . . .</translation>
    </message>
    <message>
        <source>Current Convert File:</source>
        <translation>Fichier en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Total File:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progression totale</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Current file progress</source>
        <translation>Progression du fichier en cours</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>État de l&apos;encodeur</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>Actualiser la progression</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the work ? </source>
        <translation>Voulez-vous vraiment arrêter la conversion&#xa0;? </translation>
    </message>
    <message>
        <source>Are you sure to stop processing ?</source>
        <translation>Voulez-vous vraiment arrêter le traitement&#xa0;?</translation>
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
        <translation>Redimensionner la fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Write to support</source>
        <translation>Écrire au support</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aide (F1)</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Output file type</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output FileType:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Conversion quality</source>
        <translation>Qualité de conversion</translation>
    </message>
    <message>
        <source>Conversion Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Destination&#xa0;:</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Sélectionner le dossier de destination</translation>
    </message>
    <message>
        <source>Shutdown computer when job is finished.</source>
        <translation>Éteindre l&apos;ordinateur une fois terminé.</translation>
    </message>
    <message>
        <source>Show output directory when done</source>
        <translation>Ouvrir le dossier de destination à la fin</translation>
    </message>
    <message>
        <source>Conversion finished: 1 file converted.</source>
        <translation>Conversion terminée&#xa0;: 1 fichier converti.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Choisir</translation>
    </message>
    <message numerus="yes">
        <source>Conversion finished: %n files converted.</source>
        <translation>
            <numerusform>Conversion terminée : %n fichier converti.</numerusform>
            <numerusform>Conversion terminée : %n fichiers convertis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOption</name>
    <message>
        <source>The profile name &quot;%1&quot; cannot be used: a name may not hold &quot;=&quot;, &quot;[&quot; or &quot;]&quot;, nor begin or end with a blank.</source>
        <translation>Le nom de profil «&#xa0;%1&#xa0;» ne peut pas être utilisé&#xa0;: un nom ne peut ni contenir «&#xa0;=&#xa0;», «&#xa0;[&#xa0;» ou «&#xa0;]&#xa0;», ni commencer ou finir par un espace.</translation>
    </message>
    <message>
        <source>Plese input a name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Custom Profile:</source>
        <translation>Profil personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Video Size:</source>
        <translation>Taille vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Video Bitrate(kbps):</source>
        <translation>Débit vidéo (kbps)&#xa0;:</translation>
    </message>
    <message>
        <source>Frame Rate(fps):</source>
        <translation>Cadence (fps)&#xa0;:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proportions&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Bitrate(kbps):</source>
        <translation>Débit audio (kbps)&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Sample(khz):</source>
        <translation>Fréquence (khz)&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Volume(%):</source>
        <translation>Volume (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canaux audio&#xa0;:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Fit each file in</source>
        <translation>Taille maximale de chaque fichier</translation>
    </message>
    <message>
        <source>Fit each file in:</source>
        <translation>Taille max.&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Applies at the next start.</source>
        <translation>S&apos;applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Even loudness</source>
        <translation>Volume uniforme</translation>
    </message>
    <message>
        <source>Even loudness:</source>
        <translation>Volume uniforme&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TTimelineBar</name>
    <message>
        <source>Timeline</source>
        <translation>Ligne de temps</translation>
    </message>
</context>
<context>
    <name>TTimelineHandle</name>
    <message>
        <source>Trim start</source>
        <translation>Début du découpage</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Fin du découpage</translation>
    </message>
</context>
<context>
    <name>TimelineMath</name>
    <message>
        <source>The Start Time must be before the End Time (%1).</source>
        <translation>Le début doit précéder la fin (%1).</translation>
    </message>
    <message>
        <source>The End Time must be after the Start Time (%1).</source>
        <translation>La fin doit suivre le début (%1).</translation>
    </message>
</context>
</TS>
