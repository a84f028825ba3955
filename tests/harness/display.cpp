// The test's own X server and the X connection that drives and reads it.
#include "harness.h"
#include "process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <thread>

namespace harness {

// Server owns the Xvfb process, its temporary log folder and the single Xlib connection. Display
// reaches all three through server_, and the destructor releases them in the reverse order:
// connection, then process, then folder.
struct Display::Server {
  // A pid of -1 means nothing was spawned, so the destructor sends no signal.
  pid_t pid = -1;
  // Left empty until start() creates the folder; an empty path means there is nothing to remove.
  std::filesystem::path logDir;
  ::Display* x = nullptr;

  ~Server();
  void start();
  std::string readDisplayNumber(int fd);
  std::string logTail() const;
  void connect(const std::string& name);
  unsigned keycode(unsigned long keysym);
};

namespace {

// Bounds readDisplayNumber's whole wait. Its error message says "20 s", so the two must change
// together.
constexpr auto kStartTimeout = 20s;

// Xlib's default handler ends the process; a test reports the fault instead.
int recordXError(::Display*, XErrorEvent* event) {
  std::fprintf(stderr, "harness: X error %d (request %d)\n", event->error_code,
               event->request_code);
  return 0;
}

// Rows of 16-bit pixels in our byte order are copied whole; XGetPixel,
// which serves any layout, takes about 80 ms for a whole screen.
void copyPixels(XImage& shot, Image& image) {
  // True when the XImage's byte order matches the host's (both little-endian or both big-endian).
  // Only then can a 16-bit row be copied byte for byte.
  const bool native = (shot.byte_order == LSBFirst) == (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
  std::uint16_t* to = image.pixels.data();
  // The destination advances one image row (width pixels) per pass, while the source advances by
  // bytes_per_line, which can be longer than width * 2 because of row padding. At width 1024, each
  // memcpy moves 2048 bytes.
  for (int row = 0; row < image.height; ++row, to += image.width) {
    if (shot.bits_per_pixel == 16 && native) {
      std::memcpy(to, shot.data + static_cast<std::ptrdiff_t>(row) * shot.bytes_per_line,
                  static_cast<std::size_t>(image.width) * 2);
      continue;
    }
    // Any other depth or byte order falls back to XGetPixel per pixel, and the value is cut to 16
    // bits.
    for (int col = 0; col < image.width; ++col)
      to[col] = static_cast<std::uint16_t>(XGetPixel(&shot, col, row));
  }
}

}  // namespace

Display::Server::~Server() {
  // The connection is closed before the server it talks to is stopped.
  if (x) XCloseDisplay(x);
  if (pid > 0) {
    ::kill(pid, SIGTERM);
    int status;
    // SIGTERM comes first. If waitFor does not report the end within 3 s, process::kill is called
    // instead.
    if (!process::waitFor(pid, 3s, status)) process::kill(pid, false);
  }
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  if (!logDir.empty()) std::filesystem::remove_all(logDir, ignored);
}

void Display::Server::start() {
  // Checked before anything is created, so this failure leaves nothing to clean up.
  if (process::findInPath("Xvfb").empty())
    throw Error("Xvfb not found in PATH: install the xvfb package (scripts/setup does)");
  logDir = process::makeTempDir("dravunel-xvfb-");
  int log = open((logDir / "Xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // The write end becomes Xvfb's descriptor 3, which matches "-displayfd 3" below. The read end
  // stays here for readDisplayNumber.
  int ready[2];
  if (log < 0 || pipe2(ready, O_CLOEXEC) != 0)
    throw Error("cannot prepare Xvfb's log in " + logDir.string());
  process::Spawn how;
  how.path = "Xvfb";
  // -displayfd makes Xvfb pick a free display and report its number. The 1024x768x16 screen
  // matches kScreenWidth, kScreenHeight and the 5-6-5 pixels that capture assumes. -noreset keeps
  // the server from resetting when its last client disconnects.
  how.args = {"-displayfd", "3", "-screen", "0", "1024x768x16", "-nolisten", "tcp", "-noreset"};
  how.output = log;
  how.fd3 = ready[1];
  try {
    pid = process::spawn(how);
  } catch (...) {
    // On a failed spawn, all three descriptors are closed before rethrowing. logDir is already
    // set, so the destructor still removes the folder.
    close(log), close(ready[0]), close(ready[1]);
    throw;
  }
  close(log);
  // The parent's copy of the write end must be closed. Otherwise a crashed Xvfb would never
  // produce end of file, and the wait would only end at the timeout.
  close(ready[1]);
  std::string number = readDisplayNumber(ready[0]);
  close(ready[0]);
  connect(":" + number);
}

// Xvfb writes its display number to the descriptor once it accepts clients.
std::string Display::Server::readDisplayNumber(int fd) {
  std::string number;
  auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  // Reads one byte at a time until a newline. For example, "99\n" yields "99", and start connects
  // to ":99".
  while (number.empty() || number.back() != '\n') {
    // The remaining time is recomputed on every pass, so the deadline bounds the whole read, not
    // each byte.
    auto left = std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    // A return of 0 from poll is a timeout. An error from poll (-1) falls through to read, which
    // then reports it.
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) == 0)
      throw Error("Xvfb did not report a display within 20 s; its log ends:\n" + logTail());
    char c;
    ssize_t got = read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    // A read of 0 means every write end is closed, which happens only when Xvfb has exited.
    if (got <= 0) throw Error("Xvfb ended before it started; its log ends:\n" + logTail());
    number += c;
  }
  number.pop_back();
  return number;
}

std::string Display::Server::logTail() const {
  std::string log = readFile(logDir / "Xvfb.log");
  // Keeps only the last 2000 bytes. A 5000-byte log yields bytes 3000 through 4999.
  return log.size() > 2000 ? log.substr(log.size() - 2000) : log;
}

void Display::Server::connect(const std::string& name) {
  x = XOpenDisplay(name.c_str());
  if (!x) throw Error("cannot connect to Xvfb at " + name);
  // XSetErrorHandler is process-wide in Xlib, so this replaces the default handler for every
  // connection.
  XSetErrorHandler(recordXError);
  int event, error, major, minor;
  // All fake keys, motions and buttons go through XTEST, so a server without it cannot be driven.
  if (!XTestQueryExtension(x, &event, &error, &major, &minor))
    throw Error("Xvfb at " + name + " has no XTEST extension");
}

unsigned Display::Server::keycode(unsigned long keysym) {
  KeyCode code = XKeysymToKeycode(x, keysym);
  // A keycode of 0 means no key produces the keysym. Throwing here keeps a test from sending
  // keycode 0.
  if (code == 0) {
    std::ostringstream s;
    s << "no key on the X keyboard gives keysym 0x" << std::hex << keysym;
    throw Error(s.str());
  }
  return code;
}

Display::Display() : server_(std::make_unique<Server>()) {
  // If start throws, the already-built server_ is destroyed, which stops any spawned Xvfb and
  // removes its log folder.
  server_->start();
  name_ = DisplayString(server_->x);
}

Display::~Display() = default;

void Display::keyDown(unsigned long keysym) {
  XTestFakeKeyEvent(server_->x, server_->keycode(keysym), True, CurrentTime);
  // XSync waits until the server has processed the fake event, so the press has happened when this
  // returns. Any X error is also reported through recordXError by then.
  XSync(server_->x, False);
}

void Display::keyUp(unsigned long keysym) {
  XTestFakeKeyEvent(server_->x, server_->keycode(keysym), False, CurrentTime);
  XSync(server_->x, False);
}

void Display::holdKey(unsigned long keysym, Millis duration) {
  keyDown(keysym);
  // The key stays down for the whole duration, across the program's polls.
  std::this_thread::sleep_for(duration);
  keyUp(keysym);
}

void Display::moveMouse(int x, int y) {
  // A neighbouring pixel on the same row: to the left, unless x is 0 or less, then to the right.
  // For example, 512 gives 511 and 0 gives 1.
  int nearX = x > 0 ? x - 1 : x + 1;
  // A screen of -1 tells XTest to use the current screen.
  XTestFakeMotionEvent(server_->x, -1, nearX, y, CurrentTime);
  XSync(server_->x, False);
  std::this_thread::sleep_for(30ms);
  XTestFakeMotionEvent(server_->x, -1, x, y, CurrentTime);
  XSync(server_->x, False);
  std::this_thread::sleep_for(30ms);
}

void Display::buttonDown(int button) {
  XTestFakeButtonEvent(server_->x, static_cast<unsigned>(button), True, CurrentTime);
  XSync(server_->x, False);
}

void Display::buttonUp(int button) {
  XTestFakeButtonEvent(server_->x, static_cast<unsigned>(button), False, CurrentTime);
  XSync(server_->x, False);
}

void Display::click(int x, int y, int button, Millis hold) {
  // moveMouse has already spent about 60 ms before the press begins.
  moveMouse(x, y);
  buttonDown(button);
  std::this_thread::sleep_for(hold);
  buttonUp(button);
}

std::vector<Display::Window> Display::windows() {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> shown;
  // Lists only direct children of the root window, so each window's x and y are root, that is
  // screen, coordinates.
  if (!XQueryTree(server_->x, DefaultRootWindow(server_->x), &root, &parent, &children, &count))
    throw Error("XQueryTree of the root window failed");
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    // A window whose attributes cannot be read is skipped. So is one that is unmapped or has an
    // unmapped ancestor.
    if (XGetWindowAttributes(server_->x, children[i], &a) && a.map_state == IsViewable)
      shown.push_back({a.x, a.y, a.width, a.height});
  }
  // XQueryTree leaves children null when there are none.
  if (children) XFree(children);
  return shown;
}

std::uint16_t Display::pixel(int x, int y) {
  // Each call makes a full 1x1 XGetImage round trip.
  return capture(x, y, 1, 1).pixels[0];
}

Image Display::capture(int x, int y, int width, int height) {
  // The rectangle must lie wholly on the screen. For example, x = 1000 with width 30 reaches 1030
  // > 1024 and throws.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > kScreenWidth ||
      y + height > kScreenHeight) {
    std::ostringstream s;
    s << "capture of " << width << "x" << height << " at (" << x << ", " << y
      << ") leaves the 1024x768 screen";
    throw Error(s.str());
  }
  XImage* shot =
      XGetImage(server_->x, DefaultRootWindow(server_->x), x, y, static_cast<unsigned>(width),
                static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!shot) throw Error("XGetImage of the root window failed");
  Image image{x, y, width, height, {}};
  // copyPixels writes width * height values, so the vector is sized first.
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  copyPixels(*shot, image);
  // The pixels now live in image, so the XImage is freed before returning.
  XDestroyImage(shot);
  return image;
}

Image Display::captureScreen() {
  return capture(0, 0, kScreenWidth, kScreenHeight);
}

void Display::saveScreenshot(const std::filesystem::path& path) {
  captureScreen().save(path);
}

}  // namespace harness
