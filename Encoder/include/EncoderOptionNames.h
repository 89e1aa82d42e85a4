#pragma once
// The options both encoders take, by name: one list that the encoders' option
// table reads and the program builds its argument vectors from, so the two
// cannot drift apart. Plain C++, no library.

namespace movarin::option {

inline constexpr char Overwrite[] = "-y";
inline constexpr char Input[] = "-i";
inline constexpr char VideoCodec[] = "-vcodec";
inline constexpr char AudioCodec[] = "-acodec";
inline constexpr char VideoBitrate[] = "-b";
inline constexpr char FrameSize[] = "-s";
inline constexpr char FrameRate[] = "-r";
inline constexpr char Aspect[] = "-aspect";
inline constexpr char AudioBitrate[] = "-ab";
inline constexpr char Volume[] = "-vol";
inline constexpr char Channels[] = "-ac";
inline constexpr char SampleRate[] = "-ar";
inline constexpr char Container[] = "-f";
inline constexpr char Start[] = "-ss";
inline constexpr char Length[] = "-t";
inline constexpr char Fit[] = "-fit";
inline constexpr char Loudness[] = "-loudness";

}  // namespace movarin::option
