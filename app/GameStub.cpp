// Keeps the game library non-empty while its folders fill up.
namespace vp {
int GameLibraryAnchor() {
  return 0;
}
}  // namespace vp
