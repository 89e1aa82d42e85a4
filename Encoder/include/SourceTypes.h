#pragma once
// The kinds of source Movarin converts, in one list: the source list offers
// them in its open dialog and takes files by their extensions, and the
// encoders read the containers named beside them. Shared by the program and
// the encoders so the three cannot drift apart. Plain C++, no library.

// Marks a type's description for the program's translations; the text
// itself stays as it is here.
#define MOVARIN_TRANSLATE_NOOP(context, text) text

namespace movarin {

struct SourceType {
    const char* filter;      // the open dialog's description of the type
    const char* extensions;  // lower case, without the dot, separated by blanks
    const char* containers;  // libavformat's names of the demuxers that read them
};

inline constexpr SourceType SourceTypes[] = {
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "3GP Files (*.3gp)"), "3gp", "mov"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "AVI Files (*.avi)"), "avi", "avi"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "ASF Files (*.asf)"), "asf", "asf"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "Flash Files (*.flv,swf)"), "flv swf", "flv,live_flv,swf"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "MOV Files (*.mov)"), "mov", "mov"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "WMV Files (*.wmv)"), "wmv", "asf"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "MP4 File (*.mp4,*.m4v)"), "mp4 m4v", "mov"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "MPEG Files (*.mpeg,*.mpg)"), "mpeg mpg", "mpeg,mpegvideo"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "RM Files (*.rm,*.rmvb)"), "rm rmvb", "rm"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "Matroska Files (*.mkv)"), "mkv", "matroska"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "WebM Files (*.webm)"), "webm", "matroska"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "MPEG-TS Files (*.ts,*.mts,*.m2ts)"), "ts mts m2ts", "mpegts"},
    {MOVARIN_TRANSLATE_NOOP("SourceFileTypes", "Ogg Video Files (*.ogv)"), "ogv", "ogg"},
};

// What the encoders also read, whatever a file is named: a picture or sound
// stored bare, without a container (as cameras, recorders and clips renamed
// by hand bring them), and the sound files a script's source may be.
inline constexpr const char* BareStreamContainers =
    "m4v,h264,hevc,h263,mjpeg,yuv4mpegpipe,dv,nut,wav,mp3,aac,ac3,amr";

}  // namespace movarin
