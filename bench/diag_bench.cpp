// The ping engine's cost per echo beside a bare ICMP echo on a socket, and LogText beside a bare
// write of the same message bytes, both against loopback.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "diag/diag_engine.h"
#include "diag/event_log_client.h"
#include "diag/log_message.h"
#include "platform/icmp_echo.h"

namespace {

using namespace zpk;

constexpr int kEchoesPerSeries = 2000;
constexpr size_t kPayload = 32;

uint32_t LoopbackAddress() {
  in_addr address{};
  inet_pton(AF_INET, "127.0.0.1", &address);
  return address.s_addr;
}

uint16_t Checksum(const uint8_t* data, size_t size) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < size; i += 2)
    sum += static_cast<uint32_t>(data[i]) << 8 | data[i + 1];
  while (sum >> 16)
    sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

// One echo at a time on a plain socket: send, then read until the matching reply.
void BM_BareIcmpEcho(benchmark::State& state) {
  bool raw = false;
  int fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
  if (fd < 0) {
    fd = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    raw = true;
  }
  if (fd < 0) {
    state.SkipWithError("no ICMP socket allowed");
    return;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = LoopbackAddress();
  std::array<uint8_t, 8 + kPayload> packet{};
  std::array<uint8_t, 1600> reply{};
  uint16_t sequence = 0;
  const uint16_t id = static_cast<uint16_t>(getpid());
  for (auto _ : state) {
    ++sequence;
    packet.fill(0);
    packet[0] = 8;
    packet[4] = id >> 8;
    packet[5] = id & 0xFF;
    packet[6] = sequence >> 8;
    packet[7] = sequence & 0xFF;
    const uint16_t sum = Checksum(packet.data(), packet.size());
    packet[2] = sum >> 8;
    packet[3] = sum & 0xFF;
    sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    for (;;) {
      pollfd pfd{fd, POLLIN, 0};
      poll(&pfd, 1, 1000);
      const ssize_t got = recv(fd, reply.data(), reply.size(), 0);
      const size_t offset = raw ? (reply[0] & 0x0F) * 4 : 0;
      if (got >= static_cast<ssize_t>(offset + 8) && reply[offset] == 0 &&
          (reply[offset + 6] << 8 | reply[offset + 7]) == sequence)
        break;
    }
  }
  close(fd);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareIcmpEcho)->UseRealTime();

// Counts result lines and stops the series after kEchoesPerSeries of them.
class StoppingSink : public diag::LineSink {
 public:
  diag::DiagEngine* engine = nullptr;
  void DeliverLine(std::string_view line) override {
    if (line[0] == '(' && ++results_ == kEchoesPerSeries)
      engine->StopPing();
    if (line.find("End") != std::string_view::npos) {
      std::lock_guard lock(mutex_);
      ended_ = true;
      cv_.notify_all();
    }
  }
  void Reset() {
    results_ = 0;
    ended_ = false;
  }
  void WaitForEnd() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [&] { return ended_; });
  }

 private:
  int results_ = 0;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool ended_ = false;
};

// A whole series of echoes with no pause; reported per echo.
void BM_EngineEcho(benchmark::State& state) {
  if (!platform::OpenIcmpEcho()->IsValid()) {
    state.SkipWithError("no ICMP socket allowed");
    return;
  }
  diag::DiagServices services;
  services.openEcho = [] { return platform::OpenIcmpEcho(); };
  services.readGlobalConfig = [] {
    store::GlobalConfig g{};
    g.PingDelay = 0;
    g.PingTimeout = 1000;
    g.PingPayload = kPayload;
    return g;
  };
  diag::DiagEngine engine(std::move(services));
  auto sink = std::make_shared<StoppingSink>();
  sink->engine = &engine;
  engine.SetPingWindow(sink);
  engine.SetPingDestination("127.0.0.1");
  for (auto _ : state) {
    sink->Reset();
    engine.StartPing();
    sink->WaitForEnd();
  }
  state.SetItemsProcessed(state.iterations() * kEchoesPerSeries);
}
BENCHMARK(BM_EngineEcho)->Unit(benchmark::kMillisecond)->UseRealTime();

// A socket pair whose reading end is drained by a thread, as the logging service would, counting
// the messages that arrive.
struct DrainedPipe {
  DrainedPipe() {
    int fds[2];
    socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds);
    writer = fds[0];
    reader = fds[1];
    drain = std::thread([this] {
      std::array<uint8_t, 1024> buffer{};
      while (recv(reader, buffer.data(), buffer.size(), 0) > 0)
        ++received;
    });
  }
  ~DrainedPipe() {
    shutdown(reader, SHUT_RDWR);
    if (drain.joinable())
      drain.join();
    close(reader);
  }
  // Ends the writing side and waits until every message sent has been read; how many arrived.
  int64_t Finish() {
    shutdown(writer, SHUT_WR);
    drain.join();
    return received;
  }
  int writer;
  int reader;
  std::atomic<int64_t> received{0};
  std::thread drain;
};

// Both log writers must deliver every message: one dropped would make the writer look cheaper.
void CheckDelivered(benchmark::State& state, DrainedPipe& pipe) {
  if (pipe.Finish() != static_cast<int64_t>(state.iterations()))
    state.SkipWithError("messages were lost");
  state.SetItemsProcessed(state.iterations());
}

constexpr char kLogTextSample[] = "PING_FAILED\r\n";

void BM_BareLogWrite(benchmark::State& state) {
  DrainedPipe pipe;
  diag::LogHeader header{3, 0, diag::kTextKind8, 0, 1, 0};
  std::array<uint8_t, diag::kLogMessageBufferSize> message{};
  const size_t size = diag::EncodeLogMessage(
      header, {reinterpret_cast<const uint8_t*>(kLogTextSample), sizeof kLogTextSample - 1},
      message);
  for (auto _ : state) {
    if (send(pipe.writer, message.data(), size, MSG_NOSIGNAL) != static_cast<ssize_t>(size))
      return state.SkipWithError("send failed");
  }
  CheckDelivered(state, pipe);
  close(pipe.writer);
}
BENCHMARK(BM_BareLogWrite)->UseRealTime();

void BM_LogText(benchmark::State& state) {
  DrainedPipe pipe;
  diag::EventLogClient client(diag::kZpkComponent, diag::kTextKind8, {3, 0, 0},
                              platform::PipeClient(pipe.writer));
  for (auto _ : state)
    client.LogText(kLogTextSample, 3);
  CheckDelivered(state, pipe);
}
BENCHMARK(BM_LogText)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
