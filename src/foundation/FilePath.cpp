/*
 * Trims trailing slashes from the root, so "/a/b//" becomes "/a/b".
 */
#include "foundation/FilePath.h"

std::string FilePath::_root;

void FilePath::SetRoot(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  _root = std::move(root);
}
