// artgen: draws every picture of the game into BMP files, checks each against what the
// game relies on, and writes the sources that embed them in the program.
//   artgen <dir>                          pictures and embedding sources into <dir>
//   artgen --contact-sheet <png> <dir>    the review sheet of the pictures in <dir>
//   artgen --icons <dir> <name>           the desktop icons, <dir>/hicolor/NxN/apps/<name>.png
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "bmp.h"
#include "contact_sheet.h"
#include "desktop_icons.h"
#include "embed.h"
#include "families.h"

namespace {

// Each picture family adds its recipes to one catalogue, which both the full drawing run and the
// contact sheet start from. DrawAll checks that catalogue as a whole, then lets a few threads run
// Produce on one recipe each, and gathers the results once all have finished. The embedding
// sources come last and only if no picture failed, because they are written from the records that
// Produce fills in.
Catalogue BuildCatalogue() {
    Catalogue catalogue;
    AddCraftPictures(catalogue);
    AddDebrisPictures(catalogue);
    AddExplosionPictures(catalogue);
    AddHazardPictures(catalogue);
    AddNovaPictures(catalogue);
    AddPlanetPictures(catalogue);
    AddTextFontPictures(catalogue);
    AddFontPictures(catalogue);
    AddHudPictures(catalogue);
    AddPowerupPictures(catalogue);
    AddScreenPictures(catalogue);
    AddAltCraftPictures(catalogue);
    AddFrontEndWidgetPictures(catalogue);
    AddFrontEndMenuPictures(catalogue);
    AddFrontEndHelpPictures(catalogue);
    return catalogue;
}

// Draws, checks and writes one picture; an empty string or what went wrong.
std::string Produce(const PictureSpec& spec, const std::string& dir, WrittenPicture* written) {
    // Drawing and checking come before anything touches the disk, so a picture that fails its
    // check leaves no new file behind.
    Pixels565 pixels = RenderPicture(spec);
    std::string fault = VerifyPicture(spec, pixels);
    if (!fault.empty()) {
        return fault;
    }
    std::vector<unsigned char> bytes = EncodeBmp565(pixels);
    Pixels565 back;
    // Decoding the bytes again and comparing every word proves that the encoder lost nothing
    // before the file is written.
    if (!DecodeBmp565(bytes, &back) || back.words != pixels.words) {
        return "does not read back from its BMP file";
    }
    written->name = spec.name;
    // Made absolute, so the recorded path does not depend on the directory it is later read from.
    written->path = std::filesystem::absolute(dir + "/" + spec.name + ".bmp").string();
    written->size = bytes.size();
    std::ofstream out(written->path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        return "cannot be written to " + written->path;
    }
    return PackPicture(bytes, written) ? std::string()
                                       : "cannot be packed into " + written->path + ".zst";
}

int DrawAll(const std::string& dir) {
    const Catalogue catalogue = BuildCatalogue();
    const auto& specs = catalogue.Specs();
    // Checked before the directory is made, so a faulty catalogue writes nothing at all.
    if (std::string fault = catalogue.FaultOf(); !fault.empty()) {
        std::fprintf(stderr, "artgen: %s\n", fault.c_str());
        return 1;
    }
    std::filesystem::create_directories(dir);
    // The biggest pictures first, so the threads finish together.
    std::vector<size_t> order(specs.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Area is taken from the grid width, not the picture's own width, because a narrower picture
    // is still drawn on its full grid first.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return specs[a].GridWidth() * specs[a].PixelHeight() >
               specs[b].GridWidth() * specs[b].PixelHeight();
    });
    std::vector<WrittenPicture> written(specs.size());
    std::vector<std::string> faults(specs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // fetch_add hands each index to exactly one thread, and each thread writes only that
        // picture's slots, so the two vectors need no lock. A thread stops when its number reaches
        // the size.
        for (size_t n; (n = next.fetch_add(1)) < order.size();) {
            faults[order[n]] = Produce(specs[order[n]], dir, &written[order[n]]);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16
    // becomes 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    // The results may only be read after every join, and the worker's references to these locals
    // must stay valid until then.
    for (std::thread& t : pool) {
        t.join();
    }
    int failures = 0;
    // Walks in catalogue order, so the messages come out in the same order whichever thread
    // finished first.
    for (size_t i = 0; i < specs.size(); ++i) {
        if (!faults[i].empty()) {
            std::fprintf(stderr, "artgen: %s %s\n", specs[i].name.c_str(), faults[i].c_str());
            ++failures;
        }
    }
    if (failures) {
        return 1;
    }
    if (!WriteEmbeddingSources(dir, written)) {
        std::fprintf(stderr, "artgen: cannot write the embedding sources into %s\n", dir.c_str());
        return 1;
    }
    std::printf("artgen: %zu pictures in %s\n", specs.size(), dir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--contact-sheet") {
        // The command line names the sheet before the directory, but the call takes them the other
        // way round.
        return WriteContactSheet(BuildCatalogue(), argv[3], argv[2]) ? 0 : 1;
    }
    if (argc == 4 && std::string(argv[1]) == "--icons") {
        return WriteDesktopIcons(argv[2], argv[3]) ? 0 : 1;
    }
    if (argc == 2) {
        return DrawAll(argv[1]);
    }
    std::fprintf(stderr,
                 "usage: artgen <dir> | artgen --contact-sheet <png> <dir> | artgen --icons <dir> "
                 "<name>\n");
    // 2 marks a wrong command line, apart from 1 for a job that failed.
    return 2;
}
