// What the options do to the content: the picture keeps its shape inside the
// asked frame and display aspect, with black bars; the volume scales the sound
// and a raised volume is limited instead of clipped.
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "EncoderHarness.h"
#include "MediaFixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The first picture of a file: its size, its luma and the mean luma of each column.
struct FirstPicture {
    int width = 0, height = 0;
    QList<double> columnMeans;
    QByteArray luma;  // width bytes a row

    // The mean luma of the rectangle [x0, x1) x [y0, y1).
    double mean(int x0, int x1, int y0, int y1) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += quint8(luma[y * width + x]);
        return sum / ((x1 - x0) * (y1 - y0));
    }
};

FirstPicture DecodeFirstPicture(const QString& path) {
    FirstPicture picture;
    DecodeFrames(path, AVMEDIA_TYPE_VIDEO, [&](const AVFrame* frame, const AVStream*) {
        picture.width = frame->width;
        picture.height = frame->height;
        for (int y = 0; y < frame->height; ++y)
            picture.luma.append(reinterpret_cast<const char*>(frame->data[0] + y * frame->linesize[0]),
                                frame->width);
        for (int x = 0; x < frame->width; ++x)
            picture.columnMeans << picture.mean(x, x + 1, 0, frame->height);
        return false;
    });
    return picture;
}

// Peak and RMS of the decoded sound of `path`, as floats in [-1, 1].
struct Level {
    double peak = -1, rms = -1;
};

Level SoundLevel(const QString& path) {
    double peak = 0, energy = 0;
    qint64 count = 0;
    DecodeFrames(path, AVMEDIA_TYPE_AUDIO, [&](const AVFrame* frame, const AVStream*) {
        const auto format = static_cast<AVSampleFormat>(frame->format);
        const int channels = frame->ch_layout.nb_channels;
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < frame->nb_samples; ++i) {
                double v = 0;
                if (format == AV_SAMPLE_FMT_FLTP)
                    v = reinterpret_cast<const float*>(frame->extended_data[c])[i];
                else if (format == AV_SAMPLE_FMT_S16)
                    v = reinterpret_cast<const int16_t*>(frame->data[0])[i * channels + c] / 32768.0;
                peak = std::max(peak, std::fabs(v));
                energy += v * v;
                ++count;
            }
        return true;
    });
    return count ? Level{peak, std::sqrt(energy / count)} : Level{};
}

}  // namespace

class EncoderSignalTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

    QString convert(const QString& source, const QString& name, const QStringList& options) {
        const QString output = work.filePath(name);
        const EncoderResult run =
            RunEncoderProgram("encx", QStringList{"-y", "-i", source} + options + QStringList{output});
        if (run.exitCode != 0) qWarning() << run.err;
        return run.exitCode == 0 ? output : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(work.isValid()); }

    void pictureFitsAndIsPadded_data() {
        QTest::addColumn<QString>("sourceSize");
        QTest::addColumn<QString>("size");  // empty: no -s, the encoder's 320x240
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<int>("barWidth");  // black columns at each side, 0 for none
        // A 4:3 picture shown 16:9: bars left and right (320x240 at 16:9 has
        // 4:3 pixels, so the picture is 240 pixels wide).
        QTest::newRow("4:3 in 16:9") << "320x240"
                                     << "320x240"
                                     << "16:9" << 40;
        QTest::newRow("4:3 in 4:3") << "320x240"
                                    << "176x144"
                                    << "4:3" << 0;
        QTest::newRow("4:3 in 16:9, no size given") << "320x240"
                                                    << ""
                                                    << "16:9" << 40;
        // A 16:9 picture in a 4:3 frame: bars above and below, none at the sides.
        QTest::newRow("16:9 in 4:3") << "320x180"
                                     << "160x120"
                                     << "4:3" << 0;
        // Ten times smaller: the picture is averaged in 4x4 blocks before it is scaled.
        QTest::newRow("16:9 in 4:3, shrunk first") << "1280x720"
                                                   << "128x96"
                                                   << "4:3" << 0;
    }

    void pictureFitsAndIsPadded() {
        QFETCH(QString, sourceSize);
        QFETCH(QString, size);
        QFETCH(QString, aspect);
        QFETCH(int, barWidth);
        // A white picture, so that the black bars stand out.
        const QString source =
            MediaFixture("signal-white-" + sourceSize + ".mp4",
                         {"-f", "lavfi", "-i", "color=c=white:s=" + sourceSize + ":r=25:d=1", "-c:v",
                          "libx264", "-pix_fmt", "yuv420p"});
        QVERIFY(!source.isEmpty());
        QStringList options{"-vcodec", "mpeg4", "-acodec", "aac", "-b",  "512", "-r",  "15",
                            "-aspect", aspect,  "-ab",     "64",  "-ac", "1",   "-ar", "44100"};
        if (!size.isEmpty()) options << "-s" << size;
        const QString output =
            convert(source, "fit-" + size + "-" + QString(aspect).replace(':', '_') + ".mp4", options);
        QVERIFY(!output.isEmpty());
        if (size.isEmpty()) size = "320x240";
        const FirstPicture picture = DecodeFirstPicture(output);
        QCOMPARE(QString("%1x%2").arg(picture.width).arg(picture.height), size);
        const auto& columns = picture.columnMeans;
        const int middle = picture.width / 2;
        QVERIFY(columns[middle] > 150);
        if (barWidth == 0) {
            QVERIFY2(columns.first() > 150 && columns.last() > 150, "no side bars");
        } else {
            QVERIFY(columns[barWidth / 2] < 30 && columns[picture.width - 1 - barWidth / 2] < 30);
            QVERIFY(columns[barWidth + 3] > 150 && columns[picture.width - barWidth - 4] > 150);
        }
        QCOMPARE(ProbeMedia(output).video.first().displayAspect, aspect == "16:9" ? 16.0 / 9 : 4.0 / 3);
    }

    // A clip filmed upright on a phone: the picture stored on its side, with
    // the turn that shows it upright in the display matrix. The output shows
    // it as players do, fitted by the same rule as any picture: upright in a
    // landscape frame, with bars at the sides.
    void uprightPicture_data() {
        QTest::addColumn<QString>("rotation");  // as the display matrix states it
        QTest::addColumn<QStringList>("type");
        QTest::addColumn<QString>("whiteSide");  // where the stored picture's white left half shows
        QTest::addColumn<int>("barWidth");
        const QStringList type0{"-vcodec", "mpeg4", "-acodec", "aac",     "-b",  "512", "-s",
                                "160x120", "-r",    "15",      "-aspect", "4:3", "-ab", "64",
                                "-ac",     "1",     "-ar",     "44100",   "-f",  "mp4"};
        const QStringList type3gp{"-acodec", "amr_nb", "-s", "176x144", "-b",   "128", "-ab",
                                  "48",      "-ac",    "1",  "-ar",     "8000", "-f",  "3gp"};
        // 4:3 turned is 3:4: 90 of 160 columns in a 4:3 frame, 108 of 176 in a
        // 176x144 one with square pixels.
        QTest::newRow("phone, turned clockwise, type 0") << "-90" << type0 << "top" << 34;
        QTest::newRow("phone, turned clockwise, 3gp") << "-90" << type3gp << "top" << 34;
        QTest::newRow("turned counter-clockwise") << "90" << type0 << "bottom" << 34;
        QTest::newRow("upside down") << "180" << type0 << "right" << 0;
    }

    void uprightPicture() {
        QFETCH(QString, rotation);
        QFETCH(QStringList, type);
        QFETCH(QString, whiteSide);
        QFETCH(int, barWidth);
        const QString stored = MediaFixture(
            "signal-half-white.mp4",
            {"-f", "lavfi", "-i", "color=c=white:s=320x240:r=25:d=1,drawbox=x=160:w=160:h=240:c=gray:t=fill",
             "-f", "lavfi", "-i", "sine=d=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
        QVERIFY(!stored.isEmpty());
        // The tool turns a copied stream's "rotate" tag into its display matrix.
        const QString source =
            MediaFixture("signal-turned" + rotation + ".mp4",
                         {"-i", stored, "-c", "copy", "-metadata:s:v:0", "rotate=" + rotation});
        QVERIFY(!source.isEmpty());
        const QString output = convert(source, "upright" + rotation + "." + type.last(), type);
        QVERIFY(!output.isEmpty());
        const FirstPicture picture = DecodeFirstPicture(output);
        const int w = picture.width, h = picture.height;
        QVERIFY(w > 0 && h > 0);
        if (barWidth > 0) {
            QVERIFY2(picture.mean(0, barWidth - 2, 0, h) < 30 && picture.mean(w - barWidth + 2, w, 0, h) < 30,
                     "no bars at the sides");
        } else {
            QVERIFY2(picture.columnMeans.first() > 100 && picture.columnMeans.last() > 100, "bars");
        }
        // Inside the picture, away from the edge between the halves.
        const int x0 = barWidth + 4, x1 = w - barWidth - 4;
        const QHash<QString, double> white{
            {"top", picture.mean(x0, x1, 4, h / 2 - 8)},
            {"bottom", picture.mean(x0, x1, h / 2 + 8, h - 4)},
            {"right", picture.mean(w / 2 + 8, x1, 4, h - 4)},
        };
        const QHash<QString, double> grey{
            {"top", picture.mean(x0, x1, h / 2 + 8, h - 4)},
            {"bottom", picture.mean(x0, x1, 4, h / 2 - 8)},
            {"right", picture.mean(x0, w / 2 - 8, 4, h - 4)},
        };
        QVERIFY2(white.value(whiteSide) > 200, qPrintable(QString::number(white.value(whiteSide))));
        QVERIFY2(qAbs(grey.value(whiteSide) - 128) < 20, qPrintable(QString::number(grey.value(whiteSide))));
    }

    void volume() {
        // A loud tone: at 500% it would clip many times over without the limiter.
        const QString source = MediaFixture(
            "signal-loud.mp4",
            {"-f", "lavfi", "-i", "aevalsrc=0.6*sin(2*PI*440*t):s=44100:d=2", "-c:a", "aac", "-b:a", "192k"});
        QVERIFY(!source.isEmpty());
        const QStringList audio{"-vcodec", "mpeg4", "-acodec", "aac", "-b",  "128", "-s",  "160x120",
                                "-r",      "15",    "-ab",     "192", "-ac", "1",   "-ar", "44100"};
        const Level unchanged = SoundLevel(convert(source, "vol100.mp4", audio + QStringList{"-vol", "100"}));
        const Level half = SoundLevel(convert(source, "vol50.mp4", audio + QStringList{"-vol", "50"}));
        const Level silent = SoundLevel(convert(source, "vol0.mp4", audio + QStringList{"-vol", "0"}));
        const Level loud = SoundLevel(convert(source, "vol500.mp4", audio + QStringList{"-vol", "500"}));
        QVERIFY2(qAbs(unchanged.rms - 0.6 / std::sqrt(2.0)) < 0.03,
                 qPrintable(QString::number(unchanged.rms)));
        QVERIFY2(qAbs(half.rms / unchanged.rms - 0.5) < 0.03, qPrintable(QString::number(half.rms)));
        QVERIFY(silent.peak >= 0 && silent.peak < 0.001);
        // Louder, yet never past full scale.
        QVERIFY2(loud.rms > unchanged.rms * 1.3, qPrintable(QString::number(loud.rms)));
        QVERIFY2(loud.peak <= 1.0, qPrintable(QString::number(loud.peak)));
    }
};

QTEST_GUILESS_MAIN(EncoderSignalTest)
#include "tst_encoderSignal.moc"
