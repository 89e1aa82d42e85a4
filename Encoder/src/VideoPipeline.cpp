#include "VideoPipeline.h"

#include "Codecs.h"
#include "EncodeError.h"
#include "H264Packets.h"
#include "OutputFile.h"
#include "PacketQueue.h"
#include "PassStatistics.h"
#include "PictureShape.h"
#include "Progress.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace enc {
namespace {

// libx264's speed and effort: the benchmark's choice between the time taken
// and the quality at the asked bitrate.
constexpr char H264Preset[] = "veryfast";

// Pictures larger than this are refused rather than allowed to exhaust memory.
constexpr int64_t MaxSourcePixels = 8192LL * 4320;

// libx264 holds a picture for each of its threads and of its look-ahead,
// several times the picture's own size each. Above this size (4K outputs)
// it is given at most these, so memory stays bounded by a count of pictures.
constexpr int64_t LargeOutputPixels = 1920LL * 1080;
constexpr int LargeOutputEncoderThreads = 2;
constexpr char LargeOutputLookahead[] = "2";

void FillBlack(AVFrame* picture) {
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? picture->height : (picture->height + 1) / 2;
        std::memset(picture->data[plane], plane == 0 ? 16 : 128,
                    static_cast<size_t>(picture->linesize[plane]) * static_cast<size_t>(rows));
    }
}

// Copies `source` (8-bit 4:2:0) into the three planes at `target`.
void CopyPicture(const AVFrame* source, uint8_t* const target[3], const int targetLinesize[3]) {
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        av_image_copy_plane(target[plane], targetLinesize[plane], source->data[plane],
                            source->linesize[plane], (source->width + shift) >> shift,
                            (source->height + shift) >> shift);
    }
}

}  // namespace

VideoPipeline::VideoPipeline(AVStream* source, const VideoSettings& settings, OutputFile& output,
                             ProgressCounters& progress)
    : source_(source), settings_(settings), output_(output), progress_(progress) {
    // A source that cannot be converted is refused before anything is made.
    colours_ = ReadSourceColours(source);
    outputMatrix_ = OutputMatrix(settings.h264, settings.height);
    if (colours_.needsColourConversion())
        colourStage_ = std::make_unique<ColourStage>(colours_, outputMatrix_);
    const AVCodecParameters* in = source->codecpar;
    if (static_cast<int64_t>(in->width) * in->height > MaxSourcePixels)
        throw EncodeError("the source picture (" + std::to_string(in->width) + "x" +
                          std::to_string(in->height) + ") is too large");
    // Skipping the loop filter only pays when the picture shrinks a lot, and
    // then its blocking is averaged away by the scaler. libx264's first
    // pass, whose pictures only tell where the bits will go, always skips
    // it: decoding is most of that pass's work. (The first pass of MPEG-4
    // Part 2 and H.263 measures what the pictures cost, so it sees them as
    // the second will.)
    const bool shrinksHard = in->width > 0 && in->height > 0 &&
                             static_cast<int64_t>(settings.width) * settings.height * 4 <=
                                 static_cast<int64_t>(in->width) * in->height;
    decoder_ = OpenDecoder(source, shrinksHard || quickFirstPass());

    turn_ = DisplayTurn(source);
    layout_ = FitPicture(settings.width, settings.height, settings.aspect,
                         in->width > 0 ? in->width : settings.width,
                         in->height > 0 ? in->height : settings.height, ShownPixelAspect(source));
    openEncoder();
    if (settings.pass != 1) stream_ = output.addStream(encoder_.get());

    offset_ = av_rescale_q(settings.offsetUs, Microseconds, source->time_base);
    if (source->start_time != AV_NOPTS_VALUE) untimedNext_ = source->start_time;
    untimedStep_ = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(settings.streamRate), source->time_base));
    outputStage_ = std::make_unique<FrameRateStage>(
        settings.readRate ? av_inv_q(*settings.readRate) : source->time_base, settings.rate,
        settings.maxFrames,
        [this](const AVFrame* frame, int64_t slot, bool repeat) { onSlot(frame, slot, repeat); });
    // Decoding only what is shown: with a constant-rate H.264 source, a
    // picture nothing refers to and that no output slot will take need not
    // be decoded at all. This matters when the output rate is well below the
    // source's, where it saves a good part of the decoding.
    const AVRational sourceRate = source->avg_frame_rate;
    if (sourceRate.num > 0 && sourceRate.den > 0 && av_cmp_q(sourceRate, source->r_frame_rate) == 0 &&
        av_cmp_q(sourceRate, settings.rate) > 0)
        nalLengthSize_ = H264NalLengthSize(in);
    if (nalLengthSize_) frameDuration_ = av_rescale_q(1, av_inv_q(sourceRate), source->time_base);
    if (settings.readRate) {
        readStage_ = std::make_unique<FrameRateStage>(
            source->time_base, *settings.readRate, -1, [this](const AVFrame* frame, int64_t slot, bool) {
                // The read rate's slots are the output stage's frame times.
                Check(av_frame_ref(slotFrame_.get(), frame), "out of memory");
                slotFrame_->best_effort_timestamp = slot;
                slotFrame_->pkt_duration = 1;
                outputStage_->push(slotFrame_.get());
                av_frame_unref(slotFrame_.get());
            });
    }
}

VideoPipeline::~VideoPipeline() = default;

void VideoPipeline::openEncoder() {
    const AVCodec* codec = settings_.h264
                               ? avcodec_find_encoder_by_name("libx264")
                               : avcodec_find_encoder(settings_.h263 ? AV_CODEC_ID_H263 : AV_CODEC_ID_MPEG4);
    if (!codec)
        throw EncodeError(settings_.h264 ? "no H.264 encoder (libx264) available"
                                         : "no video encoder available");
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) throw std::bad_alloc();
    AVCodecContext* e = encoder_.get();
    e->width = settings_.width;
    e->height = settings_.height;
    e->pix_fmt = AV_PIX_FMT_YUV420P;
    e->time_base = av_inv_q(settings_.rate);
    e->framerate = settings_.rate;
    e->sample_aspect_ratio = layout_.pixelAspect;
    e->bit_rate = static_cast<int64_t>(settings_.kbps) * 1000;
    TagOutputColours(e, outputMatrix_);
    if (output_.needsGlobalHeader()) e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av::Dictionary tuning;
    if (settings_.h264) {
        // One pass with a rate model and a buffer: the average holds within a
        // few percent over a file, peaks stay within what a phone's decoder
        // buffers, and the source is read once (a second pass would double
        // the decoding, the larger part of the work). The level follows from
        // the size, rate and buffer.
        e->profile = FF_PROFILE_H264_HIGH;
        e->rc_max_rate = e->bit_rate * 3 / 2;
        e->rc_buffer_size = static_cast<int>(std::min<int64_t>(e->bit_rate * 2, INT32_MAX));
        e->gop_size = std::max(1, static_cast<int>(std::lround(5 * av_q2d(settings_.rate))));
        e->thread_count = 0;
        tuning = av::Settings({{"preset", H264Preset}});
        if (static_cast<int64_t>(e->width) * e->height > LargeOutputPixels) {
            e->thread_count = LargeOutputEncoderThreads;
            av_dict_set(av::InOut(tuning), "rc-lookahead", LargeOutputLookahead, 0);
        }
    } else {
        // Keep the rate control within a second's worth of bits of the asked
        // rate; the library's default tolerance lets small pictures overshoot by
        // a seventh.
        e->bit_rate_tolerance = static_cast<int>(std::min<int64_t>(e->bit_rate, INT32_MAX));
        // Quality at that rate, for free: macroblock modes chosen by their bit
        // cost, four motion vectors per macroblock in MPEG-4 (baseline H.263 has
        // no such mode), and a key frame every two seconds rather than every
        // twelve frames, which at these rates spent a large share of the bits.
        e->gop_size = std::max(1, static_cast<int>(std::lround(2 * av_q2d(settings_.rate))));
        tuning = av::Settings({{"mbd", "bits"}});
        if (!settings_.h263) e->flags |= AV_CODEC_FLAG_4MV;
    }
    // Two passes of libx264: the first one's statistics tell the second
    // where the bits go, so the whole lands on the asked average. (The
    // MPEG-4 Part 2 and H.263 encoder's own second pass fails to open, and
    // leaves its memory damaged, where its curve cannot reach the average;
    // their first pass is a plain encode, measured.)
    if (settings_.h264 && settings_.pass != 0) {
        e->flags |= settings_.pass == 1 ? AV_CODEC_FLAG_PASS1 : AV_CODEC_FLAG_PASS2;
        av_dict_set(av::InOut(tuning), "stats", settings_.statistics->x264File().c_str(), 0);
    }
    const int opened = avcodec_open2(e, codec, av::InOut(tuning));
    Check(opened, "cannot open the video encoder " + std::string(codec->name) + " for " +
                      std::to_string(settings_.width) + "x" + std::to_string(settings_.height));
}

void VideoPipeline::run(PacketQueue& queue) {
    while (Packet packet = queue.pop()) {
        if (neverShown(packet.get())) continue;
        Decode(decoder_.get(), packet.get(), decoded_.get(), [this](AVFrame* f) { onDecoded(f); });
        ++progress_.heartbeat;
        if (outputStage_->full()) break;
    }
    // Nothing more is wanted from the source once every frame is made.
    queue.close();
    if (!outputStage_->full()) {
        Decode(decoder_.get(), nullptr, decoded_.get(), [this](AVFrame* f) { onDecoded(f); });
        if (readStage_) readStage_->finish();
        outputStage_->finish();
    }
    lastPicture_.reset();
    Encode(encoder_.get(), nullptr, encoded_.get(), [this](AVPacket* p) { deliver(p); });
}

bool VideoPipeline::neverShown(const AVPacket* packet) const {
    if (!nalLengthSize_ || readStage_ || packet->pts == AV_NOPTS_VALUE || frameDuration_ <= 0 ||
        std::llabs(packet->duration - frameDuration_) > 1)
        return false;
    return !outputStage_->wouldShow(packet->pts - offset_, packet->duration) &&
           IsDisposableH264(packet, nalLengthSize_);
}

void VideoPipeline::onDecoded(AVFrame* frame) {
    if (outputStage_->full()) return;
    // A picture without a time (a raw stream has none at all) follows the one
    // before it, so a cut counts pictures at the stream's rate from its start.
    int64_t& time = frame->best_effort_timestamp;
    if (time == AV_NOPTS_VALUE) time = untimedNext_;
    untimedNext_ = time + (frame->pkt_duration > 0 ? frame->pkt_duration : untimedStep_);
    time -= offset_;
    if (readStage_)
        readStage_->push(frame);
    else
        outputStage_->push(frame);
}

void VideoPipeline::onSlot(const AVFrame* frame, int64_t slot, bool repeat) {
    Frame picture = NewFrame();
    if (repeat && lastPicture_) {
        Check(av_frame_ref(picture.get(), lastPicture_.get()), "out of memory");
    } else {
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = settings_.width;
        picture->height = settings_.height;
        Check(av_frame_get_buffer(picture.get(), 0), "out of memory");
        scale(frame, picture.get());
        if (!lastPicture_) lastPicture_ = NewFrame();
        av_frame_unref(lastPicture_.get());
        Check(av_frame_ref(lastPicture_.get(), picture.get()), "out of memory");
    }
    picture->pts = slot;
    picture->pict_type = AV_PICTURE_TYPE_NONE;
    encode(picture.get());
}

void VideoPipeline::scale(const AVFrame* frame, AVFrame* picture) {
    if (static_cast<int64_t>(frame->width) * frame->height > MaxSourcePixels || frame->width <= 0 ||
        frame->height <= 0)
        throw SourceDamage("a picture has an unusable size");
    const AVRational aspect = frame->sample_aspect_ratio;
    if (frame->width != scalerWidth_ || frame->height != scalerHeight_ || frame->format != scalerFormat_ ||
        av_cmp_q(aspect, scalerAspect_) != 0) {
        // A picture shown turned is fitted as it is shown: its sides, and
        // the shape of its pixels, swapped.
        const bool swapped = SwapsSides(turn_);
        const AVRational pixel = ShownPixelAspect(source_, frame);
        layout_ = FitPicture(settings_.width, settings_.height, settings_.aspect,
                             swapped ? frame->height : frame->width, swapped ? frame->width : frame->height,
                             swapped ? AVRational{pixel.den, pixel.num} : pixel);
        // The scaler makes the picture as stored, at the size that is the
        // layout's once turned.
        const int scaledWidth = swapped ? layout_.height : layout_.width;
        const int scaledHeight = swapped ? layout_.width : layout_.height;
        // The scaler writes into the output picture itself unless the
        // picture is then converted or turned; converted pictures are scaled
        // in the source's own 10 bits.
        const AVPixelFormat scaledFormat = colourStage_ ? ColourStage::StageInput : AV_PIX_FMT_YUV420P;
        scaled_.reset();
        if (turn_ != 0 || colourStage_) {
            scaled_ = NewFrame();
            scaled_->format = scaledFormat;
            scaled_->width = scaledWidth;
            scaled_->height = scaledHeight;
            Check(av_frame_get_buffer(scaled_.get(), 0), "out of memory");
        }
        shrinkFactor_ = ShrinkFactor(frame->format, frame->width, frame->height, scaledWidth, scaledHeight);
        shrunk_.reset();
        if (shrinkFactor_ > 1) {
            shrunk_ = NewFrame();
            shrunk_->format = frame->format;
            shrunk_->width = frame->width / shrinkFactor_;
            shrunk_->height = frame->height / shrinkFactor_;
            Check(av_frame_get_buffer(shrunk_.get(), 0), "out of memory");
        }
        const int method = quickFirstPass() ? SWS_FAST_BILINEAR : SWS_BICUBIC;
        scaler_.reset(sws_getContext(frame->width / shrinkFactor_, frame->height / shrinkFactor_,
                                     static_cast<AVPixelFormat>(frame->format), scaledWidth, scaledHeight,
                                     scaledFormat, method, nullptr, nullptr, nullptr));
        if (!scaler_) throw EncodeError("cannot scale the source's pictures");
        if (!colourStage_)
            ConvertScalerColours(scaler_.get(), colours_, frame->color_range == AVCOL_RANGE_JPEG,
                                 outputMatrix_);
        scalerWidth_ = frame->width;
        scalerHeight_ = frame->height;
        scalerFormat_ = frame->format;
        scalerAspect_ = aspect;
    }
    if (layout_.width != picture->width || layout_.height != picture->height) FillBlack(picture);
    uint8_t* target[4] = {};
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        target[plane] = picture->data[plane] +
                        static_cast<ptrdiff_t>(layout_.y >> shift) * picture->linesize[plane] +
                        (layout_.x >> shift);
    }
    const AVFrame* input = frame;
    if (shrunk_) {
        shrink_(frame, shrinkFactor_, shrunk_.get());
        input = shrunk_.get();
    }
    if (!scaled_) {
        sws_scale(scaler_.get(), input->data, input->linesize, 0, input->height, target, picture->linesize);
        return;
    }
    sws_scale(scaler_.get(), input->data, input->linesize, 0, input->height, scaled_->data,
              scaled_->linesize);
    const AVFrame* made = scaled_.get();
    if (colourStage_) {
        (*colourStage_)(scaled_.get(), coloured_.get());
        made = coloured_.get();
    }
    if (turn_ != 0)
        TurnPicture(made, turn_, target, picture->linesize);
    else
        CopyPicture(made, target, picture->linesize);
}

void VideoPipeline::encode(const AVFrame* picture) {
    Encode(encoder_.get(), picture, encoded_.get(), [this](AVPacket* p) {
        size_t size = 0;
        if (const uint8_t* stats = av_packet_get_side_data(p, AV_PKT_DATA_QUALITY_STATS, &size);
            stats && size >= 4) {
            const int lambda = static_cast<int>(AV_RL32(stats));
            progress_.videoQualityX10 = lambda * 10 / FF_QP2LAMBDA;
            quantiserSum_ += static_cast<double>(lambda) / FF_QP2LAMBDA;
            ++quantisedFrames_;
        }
        deliver(p);
    });
    ++framesMade_;
    ++progress_.videoFrames;
}

void VideoPipeline::deliver(AVPacket* packet) {
    bytesMade_ += packet->size;
    if (settings_.pass == 1) return;
    output_.write(packet, stream_, encoder_->time_base);
}

}  // namespace enc
