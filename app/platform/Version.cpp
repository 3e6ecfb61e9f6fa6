namespace platform {
const char* Version() { return "0.1"; }
}  // namespace platform
