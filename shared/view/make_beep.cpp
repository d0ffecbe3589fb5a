// Writes the beep: a short two-tone chime with soft edges and a pause after it, so that
// beeps played back to back are heard apart.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const int rate = 22050;
  const double tone = 0.09, pause = 0.06;
  std::vector<std::int16_t> samples;
  for (int i = 0; i < static_cast<int>((tone + pause) * rate); ++i) {
    const double t = static_cast<double>(i) / rate;
    double value = 0;
    if (t < tone) {
      const double edge = std::min({1.0, t / 0.005, (tone - t) / 0.02});
      value = edge * (0.6 * std::sin(2 * M_PI * 880 * t) + 0.25 * std::sin(2 * M_PI * 1320 * t));
    }
    samples.push_back(static_cast<std::int16_t>(value * 20000));
  }
  std::ofstream out(argv[1], std::ios::binary);
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  put(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, rate, 4);
  put(out, rate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, data, 4);
  for (auto s : samples) put(out, static_cast<std::uint16_t>(s), 2);
  return out ? 0 : 1;
}
