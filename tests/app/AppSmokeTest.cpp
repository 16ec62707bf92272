// Starts build/twelve headless for a few frames and checks the screenshot and the memory it used.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the real app as a child process and hands its exit code to the tests, which compare it with
// 0 for a good run and 2 for bad flags. A failed launch gives 127 and a child ended by a signal
// gives -1, so neither passes for the other results.
int RunApp(const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    std::string bin = TWELVE_APP_BINARY;
    argv.push_back(bin.data());
    // execv wants writable strings, so the constant arguments are copied; the copies must outlive
    // the pointers in argv.
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    // Reached only if execv fails. _exit ends the child without running the test program's exit
    // handlers a second time.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AppSmokeTest, HeadlessRunWritesAScreenshotOfARealScreen) {
  auto dir = std::filesystem::temp_directory_path() / ("twelve-smoke-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string png = (dir / "frame.png").string();
  ASSERT_EQ(RunApp({"--headless", "--data-dir", dir.string(), "--frames", "90", "--dt", "0.0166667",
                    "--screenshot", png}),
            0);
  ASSERT_TRUE(std::filesystem::exists(png));

  SDL_Surface* s = IMG_Load(png.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<uint32_t> colours;
  auto* px = static_cast<uint32_t*>(rgba->pixels);
  // Every seventh pixel both ways is enough to count colours. The pitch is in bytes, so it is
  // divided by 4 to step through 32-bit pixels.
  for (int y = 0; y < rgba->h; y += 7)
    for (int x = 0; x < rgba->w; x += 7) colours.insert(px[y * (rgba->pitch / 4) + x]);
  EXPECT_GT(colours.size(), 50u) << "a drawn screen, not a blank one";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);

#ifndef TWELVE_SANITIZED  // the sanitizers' shadow memory and quarantine are no measure of the app's
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss / 1024, 150) << "resident memory in MB at the first scene";
#endif
  std::filesystem::remove_all(dir);
}

TEST(AppSmokeTest, BadFlagsExitWithAnError) { EXPECT_EQ(RunApp({"--frames", "x"}), 2); }

}  // namespace
