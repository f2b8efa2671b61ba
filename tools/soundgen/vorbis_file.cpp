/*
 * Encodes a sound to an Ogg Vorbis file and decodes one back to floats. Writing sends samples in
 * chunks through libvorbis, whose finished blocks become packets, then Ogg pages, then bytes on
 * disk; the headers must go first and an end mark last. Reading accepts a single mono or stereo
 * stream and succeeds only if every frame arrives.
 */
#include "vorbis_file.h"

#include "dsp.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace soundgen {

namespace {

// Caps both the frames handed to the encoder at a time and those asked of the decoder per read.
constexpr int kChunkFrames = 4096;

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A short write of either the header or the body counts as failure.
bool WritePage(FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, f) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

// The libvorbis objects of one encoding, cleared in the reverse order of their set-up.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Tells the destructor whether dsp, block and stream were set up. It stays false when the
    // encoder refuses its settings, and those three must not be cleared then.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

bool WriteHeaders(Encoder& e, FILE* f) {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // Flushing forces out pages that aren't yet full, so the audio begins on a fresh page, as
    // Vorbis in Ogg requires.
    while (ogg_stream_flush(&e.stream, &page) != 0)
        if (!WritePage(f, page))
            return false;
    return true;
}

// Hands every finished block to the stream and writes the pages it fills.
bool Drain(Encoder& e, FILE* f) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        // No packet is taken here because the block goes through the bitrate manager, which hands
        // out the packets below.
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            // Gives a page only once enough data has gathered; the rest waits in the stream for a
            // later call, or for the end mark that pushes it out.
            while (ogg_stream_pageout(&e.stream, &page) != 0)
                if (!WritePage(f, page))
                    return false;
        }
    }
    return true;
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const Sound& sound, float quality) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f)
        return false;
    Encoder e;
    const int channels = sound.channels();
    if (vorbis_encode_init_vbr(&e.info, channels, kRate, quality) != 0)
        return false;
    vorbis_comment_add_tag(&e.comment, "ENCODER", "Tarsolan soundgen");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number keeps the files the same from one build to the next.
    ogg_stream_init(&e.stream, 0x7a2b0001);
    e.analysing = true;
    if (!WriteHeaders(e, f.get()))
        return false;

    const size_t frames = sound.frames();
    for (size_t pos = 0; pos < frames; pos += kChunkFrames) {
        // The last chunk may be short: 10000 frames go as 4096, 4096 and 1808. It is never 0 here,
        // which matters because a count of 0 means the end of the stream.
        int n = static_cast<int>(std::min<size_t>(kChunkFrames, frames - pos));
        float** buf = vorbis_analysis_buffer(&e.dsp, n);
        std::copy_n(sound.left.data() + pos, n, buf[0]);
        if (channels == 2)
            std::copy_n(sound.right.data() + pos, n, buf[1]);
        vorbis_analysis_wrote(&e.dsp, n);
        if (!Drain(e, f.get()))
            return false;
    }
    // Marks the end, so the encoder releases its remaining blocks and the final page is completed.
    // An empty sound skips the loop and still gets here.
    vorbis_analysis_wrote(&e.dsp, 0);
    // Flushing brings errors in still-buffered writes into the result, since the closer drops what
    // fclose returns.
    return Drain(e, f.get()) && std::fflush(f.get()) == 0;
}

Sound ReadOggVorbis(const std::string& path, bool* ok, int* sampleRate) {
    *ok = false;
    Sound s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return s;
    OggVorbis_File vf;
    // A failed open leaves the file with the caller, so it is closed here; after success it
    // belongs to vf.
    if (ov_open(f, &vf, nullptr, 0) != 0) {
        std::fclose(f);
        return s;
    }
    vorbis_info* info = ov_info(&vf, -1);
    const int channels = info->channels;
    *sampleRate = static_cast<int>(info->rate);
    // Chained streams and more than two channels are left undecoded: the sound comes back empty
    // with ok false, though the sample rate is already set.
    if (ov_streams(&vf) == 1 && (channels == 1 || channels == 2)) {
        float** pcm;
        int section = 0;
        long n;
        // The decoder owns pcm, so samples are copied out before the next read. A negative count
        // is an error and ends the loop too, which is why success needs a final 0 and a frame
        // total that matches the file's.
        while ((n = ov_read_float(&vf, &pcm, kChunkFrames, &section)) > 0) {
            s.left.insert(s.left.end(), pcm[0], pcm[0] + n);
            if (channels == 2)
                s.right.insert(s.right.end(), pcm[1], pcm[1] + n);
        }
        *ok = n == 0 && static_cast<ogg_int64_t>(s.frames()) == ov_pcm_total(&vf, -1);
    }
    ov_clear(&vf);  // closes the file too
    return s;
}

}  // namespace soundgen
