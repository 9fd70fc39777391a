/*
 * Turns a built world into files below the content folder. Old images are cleared first, then the
 * JSON lists are saved and converted to record files, and last the images are painted and saved.
 * Painting is a list of jobs shared out among threads, while saving stays on the calling thread.
 * Errors leave as exceptions, so a failed run can leave the folder partly written.
 */
#include "WorldWriter.h"

#include <atomic>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

#include "Countries.h"
#include "CrestPainter.h"
#include "FlagPainter.h"
#include "GlyphSet.h"
#include "LogoPainter.h"
#include "NumberPainter.h"
#include "data/DBConverter.h"
#include "foundation/JsonConverter.h"
#include "platform/Content.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFont = "fonts/Inter-Black.otf";

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Pads to three digits, so 7 gives "007". The number must lie between 0 and 999, because a longer
// one would make the padding length wrap around.
std::string NumberFile(int n) {
  std::string digits = std::to_string(n);
  return std::string(3 - digits.size(), '0') + digits;
}
}  // namespace

void WorldWriter::Save(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  fs::path path = _content / relative;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Empty bytes count as a failure, so a painter that returns no data stops the run instead of
  // leaving an empty file.
  if (bytes.empty()) throw std::runtime_error("nothing to write to " + path.string());
  platform::Files::WriteAtomically(path.string(), bytes);
}

void WorldWriter::Save(const std::string& relative, const std::string& text) const {
  Save(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Removes only the .png files directly in the folder, so images of ids that have left the world
// don't linger. A missing folder gives an empty iteration and is no error.
void WorldWriter::Clear(const std::string& folder) const {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(_content / folder, ec))
    if (entry.path().extension() == ".png") fs::remove(entry.path(), ec);
}

// The record files are what the data converter makes of the JSON lists, the names table
// included (built from the new lists, so the content folder is the converter's while it runs).
void WorldWriter::WriteData(const World& world) const {
  // The three lists must be on disk before the converter runs, as its load path is the folder they
  // are saved in.
  Save("database/orgs.json", JsonConverter::ConvertJson(world.orgs));
  Save("database/teams.json", JsonConverter::ConvertJson(world.teams));
  Save("database/players.json", JsonConverter::ConvertJson(world.players));
  DBConverter converter;
  converter.dataLoadPath = (_content / "database").string() + "/";
  converter.dataSavePath = (_content / "resources/Data").string() + "/";
  converter.log = [](const std::string&) {};
  std::error_code ec;
  fs::create_directories(_content / "resources/Data", ec);
  // The content root is shared beyond this object, so the old value is kept and put back on both
  // the normal and the failing path.
  std::string root = platform::Content::root();
  platform::Content::SetRoot(_content.string());
  try {
    converter.Run();
  } catch (...) {
    platform::Content::SetRoot(root);
    throw;
  }
  platform::Content::SetRoot(root);
}

void WorldWriter::WriteImages(const World& world) const {
  GlyphSet numbers(kFont, 84, "0123456789");
  GlyphSet levels(kFont, 64, "0123456789");
  if (!numbers.valid() || !levels.valid())
    throw std::runtime_error(std::string("the font ") + kFont + " could not be read");
  LogoPainter logos(levels);
  NumberPainter numberPainter(numbers);
  // The jobs hold references to the painters above, so they must all run before this function
  // returns.
  std::vector<Image> images;
  for (const auto& o : world.orgs)
    images.push_back({"resources/Logos/org_" + std::to_string(o->id) + ".png", [&, o] { return logos.Paint(*o); }});
  for (const auto& t : world.teams)
    images.push_back(
        {"resources/Logos/team_" + std::to_string(t->id) + ".png", [t] { return CrestPainter::Paint(*t); }});
  for (const Country& c : Countries::All())
    images.push_back({"resources/Flags/" + Lower(c.code) + ".png", [&c] { return FlagPainter::Flag(c.flag); }});
  for (Region r : {Region::Europe, Region::America, Region::Asia, Region::Africa, Region::World})
    images.push_back(
        {"resources/Flags/reg_" + Countries::RegionName(r) + ".png", [r] { return FlagPainter::RegionIcon(r); }});
  images.push_back({"resources/Flags/nn.png", [] { return FlagPainter::Neutral(); }});
  for (int n = 1; n <= NumberPainter::kCount; ++n)
    images.push_back(
        {"resources/Numbers/" + NumberFile(n) + ".png", [&numberPainter, n] { return numberPainter.Paint(n); }});

  // One slot per image, sized up front: each thread writes only the slots whose index it took, so
  // the results need no lock.
  std::vector<std::vector<std::uint8_t>> painted(images.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic counter hands each index out once, and a thread stops when its index is past the
    // end.
    for (std::size_t i = next++; i < images.size(); i = next++) painted[i] = images[i].paint();
  };
  // The hardware count may be 0 when unknown, hence the lower bound of 1. The calling thread works
  // too, so a count of 8 starts 7 more.
  unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  // Saving begins after every thread has joined, and follows the order of the list.
  for (std::size_t i = 0; i < images.size(); ++i) Save(images[i].path, painted[i]);
}

void WorldWriter::Write(const World& world) const {
  for (const char* folder : {"resources/Logos", "resources/Flags", "resources/Numbers"}) Clear(folder);
  WriteData(world);
  WriteImages(world);
}
