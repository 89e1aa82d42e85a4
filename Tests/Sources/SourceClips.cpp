/*
 * Makes the shared clip from generated video and a sine tone, with its audio in the experimental
 * sonic codec.
 */
#include "SourceClips.h"

#include "MediaFixtures.h"

QString UndecodableAudioClip() {
    return MediaFixture("undecodable-audio.avi",
                        {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i",
                         "sine=duration=2", "-shortest", "-c:v", "mpeg4", "-c:a", "sonic", "-strict", "-2"});
}
