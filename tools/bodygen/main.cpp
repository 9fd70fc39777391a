#include <iostream>
#include <string>

#include "Generator.h"
#include "Preview.h"

// bodygen CONTENT_DIR [--preview DIR]: writes the models, textures and clips under CONTENT_DIR;
// with --preview also renders stills of them into DIR.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bodygen CONTENT_DIR [--preview DIR]\n";
    return 2;
  }
  auto files = bodygen::Generator::Generate();
  if (!bodygen::Generator::Write(files, argv[1])) return 1;
  std::cout << "bodygen: wrote " << files.size() << " files under " << argv[1] << "\n";
  if (argc >= 4 && std::string(argv[2]) == "--preview") return bodygen::Preview::Render(files, argv[3]) ? 0 : 1;
  return 0;
}
