/*
 * Makes synthetic Vorbis files, decodes them, alters them and counts the open handles to them.
 * WriteTestOgg encodes one stream after another into the same file: samples from TestSignal pass
 * through the encoder as blocks, then packets, then Ogg pages that WritePage puts on disk.
 * CopyClaimingLength skips the codec and edits the bytes of a finished page, so it depends on the
 * Ogg page layout. TestSoundFolder ties the files to the lifetime of one temporary folder.
 */
#include "audio/test_ogg_files.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// The header and body of a page are separate buffers, and a short write of either counts as
// failure.
bool WritePage(FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, file) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

// One logical stream of the file, with its own serial number.
bool WriteStream(FILE* file, const TestOggSpec& spec, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, spec.channels, spec.rate, 0.4f) != 0) {
        // When the encoder refuses the settings, only the info has been set up, so it alone is
        // cleared.
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    bool ok = true;
    // Flushing forces the three header packets out now, because Vorbis audio must begin on a fresh
    // page. After a failed write the loop still drains the pages but writes no more of them.
    while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && WritePage(file, page);
    }

    const int64_t piece = 1024;
    int64_t done = 0;
    bool ended = false;
    // 2500 frames go in as 1024, 1024 and 452; a fourth pass finds nothing left and reports zero
    // samples, which makes the encoder finish the stream. A spec of zero frames reaches that last
    // pass at once.
    while (!ended) {
        const int64_t count = std::min(piece, spec.frames - done);
        if (count > 0) {
            float** input = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (int64_t i = 0; i < count; ++i) {
                for (int c = 0; c < spec.channels; ++c) {
                    // The encoder takes one float array per channel with full scale at 1.0, hence
                    // the division.
                    input[c][i] = TestSignal(done + i, c) / 32768.0f;
                }
            }
            done += count;
        }
        ended = count <= 0;
        vorbis_analysis_wrote(&dsp, static_cast<int>(std::max<int64_t>(count, 0)));  // 0: the end
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is requested here because the bitrate manager hands out the finished ones
            // below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    ok = ok && WritePage(file, page);
                }
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && WritePage(file, page);
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    // The info goes last because the encoder state refers to it until that is cleared.
    vorbis_info_clear(&info);
    return ok;
}

}  // namespace

// The value depends on frame and channel alone, so the size of the pieces fed to the encoder does
// not change it. The pitch starts at 200 Hz and rises by 600 Hz a second, channels are one radian
// apart, and the noise adds at most 1000 either way, which keeps results within 13000 of zero.
// Frame 0 of channel 0 has a sweep of 0 and noise of -0.5, giving -1000.
int16_t TestSignal(int64_t frame, int channel) {
    const double t = static_cast<double>(frame) / 44100.0;
    const double sweep = std::sin(2.0 * M_PI * (200.0 + 300.0 * t) * t + channel);
    const uint32_t hash = static_cast<uint32_t>(frame * 2654435761u + channel * 40503u);
    const double noise = ((hash >> 8) & 0xFF) / 255.0 - 0.5;
    return static_cast<int16_t>(12000.0 * sweep + 2000.0 * noise);
}

bool WriteTestOgg(const std::filesystem::path& path, const TestOggSpec& spec) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool ok = true;
    for (int s = 0; s < spec.streams; ++s) {
        ok = ok && WriteStream(file, spec, 1000 + s);
    }
    // Closing comes first in the expression so that it happens even after a failed stream; it also
    // flushes, so it can report a write error of its own.
    return std::fclose(file) == 0 && ok;
}

std::vector<int16_t> DecodeWholeFile(const std::filesystem::path& path) {
    std::vector<int16_t> samples;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        return samples;
    }
    char piece[4096];
    int section = 0;
    long got = 0;
    // Asks for little-endian, two-byte, signed samples. The result counts bytes, so 4096 of them
    // append 2048 values; zero at the end and a negative error both stop the loop.
    while ((got = ov_read(&vf, piece, sizeof piece, 0, 2, 1, &section)) > 0) {
        const auto* words = reinterpret_cast<const int16_t*>(piece);
        samples.insert(samples.end(), words, words + got / 2);
    }
    ov_clear(&vf);
    return samples;
}

bool CopyClaimingLength(const std::filesystem::path& from, const std::filesystem::path& to,
                        int64_t samples) {
    std::ifstream in(from, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Page by page: a 27-byte header whose last byte counts the lacing values, the lacing
    // values, then the body they add up to.
    size_t last = bytes.size();
    // Lacing values of 255 and 45 mean a 300-byte body, so that page spans 27 + 2 + 300 = 329
    // bytes. Afterwards last holds the start of the final page, or still the file size if there
    // was no room for even one header.
    for (size_t at = 0; at + 27 <= bytes.size();) {
        const size_t segments = bytes[at + 26];
        size_t body = 0;
        for (size_t i = 0; i < segments && at + 27 + i < bytes.size(); ++i) {
            body += bytes[at + 27 + i];
        }
        last = at;
        at += 27 + segments + body;
    }
    if (last == bytes.size()) {
        return false;
    }
    // The granule position is eight bytes from offset 6, lowest byte first: 1000 is stored as E8
    // 03 and six zeros.
    for (int i = 0; i < 8; ++i) {
        bytes[last + 6 + i] = static_cast<unsigned char>(static_cast<uint64_t>(samples) >> (8 * i));
    }
    ogg_page page;
    page.header = bytes.data() + last;
    page.header_len = 27 + bytes[last + 26];
    page.body = page.header + page.header_len;
    page.body_len = static_cast<long>(bytes.size() - last) - page.header_len;
    ogg_page_checksum_set(&page);
    std::ofstream out(to, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int OpenHandlesTo(const std::filesystem::path& file) {
    std::error_code error;
    // The links under /proc/self/fd hold resolved absolute paths, so the wanted path is resolved
    // too before they are compared.
    const std::filesystem::path wanted = std::filesystem::canonical(file, error);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(entry.path(), unreadable) == wanted) {
            ++count;
        }
    }
    return count;
}

TestSoundFolder::TestSoundFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarsolan-ogg-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable string.
    if (mkdtemp(pattern.data()) != nullptr) {
        root_ = pattern;
    }
}

TestSoundFolder::~TestSoundFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string TestSoundFolder::Make(const std::string& name, const TestOggSpec& spec) {
    const std::filesystem::path path = Path(name);
    // The first spec given for a name wins: a later call with another spec gets the file already
    // there.
    if (!std::filesystem::exists(path)) {
        WriteTestOgg(path, spec);
    }
    return path.string();
}
