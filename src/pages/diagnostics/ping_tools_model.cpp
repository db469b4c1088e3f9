/*
 * Drives the Ping Tools controls over a PingBackend. Enter reads the global record into copy_ and
 * shows its delay, timeout and payload. StartStop either stops a running series or runs the start
 * checks: client address, narrowed destination, then saving changed parameters, and only then
 * starting the series. Each check that fails ends the start and puts a message in the output list.
 * copy_ is the baseline that every edit is compared against, so it should hold the stored record
 * when StartStop runs.
 */
#include "pages/diagnostics/ping_tools_model.h"

#include <cstdio>
#include <cstring>

#include "diag/diag_engine.h"
#include "diag/ping_parameters.h"
#include "pages/diagnostics/diagnostics_texts.h"
#include "session/text_narrowing.h"
#include "store/config_store.h"

namespace zpk::diagnostics {

namespace {

std::string Dotted(const std::array<uint8_t, 4>& ip) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", ip[0], ip[1], ip[2], ip[3]);
  return text;
}

// An edit's text as the engine reads it: 8-bit, at most 40 characters.
std::string EditText(const std::string& utf8) {
  bool unrepresentable = false;
  // The text is narrowed before it is cut, so the limit counts 8-bit characters rather than UTF-8
  // bytes.
  return session::NarrowText(utf8, &unrepresentable).substr(0, diag::kPingEditMaxLength);
}

// Only the two invalid outcomes reach here, so any outcome other than an invalid delay gets the
// timeout message.
int MessageNumber(diag::PingEdit edit) {
  return edit == diag::PingEdit::kInvalidDelay ? kTextInvalidPingDelay : kTextInvalidPingTimeout;
}

}  // namespace

PingToolsModel::PingToolsModel(const app::TextSource& texts, PingBackend& backend,
                               app::Prompt& prompt, OutputList& output)
    : texts_(texts),
      backend_(backend),
      prompt_(prompt),
      output_(output),
      buttonText_(texts.Load(kTextStart)) {}

std::vector<std::string> PingToolsModel::PayloadEntries() const {
  std::vector<std::string> entries;
  for (uint32_t size : kPayloadSizes)
    entries.push_back(std::to_string(size) + texts_.Load(kTextBytes));
  return entries;
}

void PingToolsModel::Open() {
  // Only a series that is still running needs its state restored; otherwise the button keeps the
  // text set at construction.
  if (!backend_.IsPingRunning())
    return;
  buttonText_ = texts_.Load(kTextStop);
  for (const std::string& line : backend_.PingHistory())
    output_.Append(session::WidenLatin1(line));
}

void PingToolsModel::Enter() {
  copy_ = backend_.ReadGlobal();
  ShowCopy();
  // This flag is only ever cleared, never set again, so once ThirdPartyConfig has been in force,
  // reconnect stays off for the life of the model.
  if (backend_.ActiveConfigName() == store::kThirdPartyConfigName)
    reconnectEnabled_ = false;
}

void PingToolsModel::ShowCopy() {
  const diag::PingParameterTexts texts = diag::CurrentPingTexts(copy_);
  delayText_ = texts.delay;
  timeoutText_ = texts.timeout;
  // The index is reset first, so a stored payload that is not in kPayloadSizes leaves no entry
  // selected instead of the previous one.
  payloadIndex_.reset();
  for (size_t i = 0; i < kPayloadSizes.size(); ++i) {
    if (kPayloadSizes[i] == copy_.PingPayload)
      payloadIndex_ = i;
  }
}

void PingToolsModel::StartStop(const std::array<uint8_t, 4>& clientIp,
                               const std::string& destination, const std::string& delay,
                               const std::string& timeout, std::optional<size_t> payloadIndex) {
  if (backend_.IsPingRunning()) {
    backend_.StopPing();
    buttonText_ = texts_.Load(kTextStart);
    return;
  }
  Start(clientIp, destination, delay, timeout, payloadIndex);
}

void PingToolsModel::Start(const std::array<uint8_t, 4>& clientIp, const std::string& destination,
                           const std::string& delay, const std::string& timeout,
                           std::optional<size_t> payloadIndex) {
  // The adapter's own address is checked first; if it is invalid, the start stops before the
  // destination is even read.
  if (diag::DiagEngine::ValidateAddress(Dotted(clientIp)) != diag::kAddressValid) {
    output_.Append(texts_.Load(kTextInvalidDeviceAddress));
    return;
  }
  const std::string target = EditText(destination);
  if (diag::DiagEngine::ValidateAddress(target) != diag::kAddressValid) {
    output_.Append(texts_.Load(kTextInvalidDestination));
    return;
  }
  // Parameters are saved before the series starts, so a refused delay or timeout, or a failed
  // store, leaves no series running.
  if (!SaveParameters(delay, timeout, payloadIndex))
    return;
  // A series that could not start leaves the button as it was.
  if (backend_.StartPing(target))
    buttonText_ = texts_.Load(kTextStop);
}

bool PingToolsModel::SaveParameters(const std::string& delay, const std::string& timeout,
                                    std::optional<size_t> payloadIndex) {
  diag::PingParameterTexts texts{EditText(delay), EditText(timeout), std::nullopt};
  // An absent or out-of-range index leaves the payload unset; for example, index 6 with six sizes.
  if (payloadIndex && *payloadIndex < kPayloadSizes.size())
    texts.payload = kPayloadSizes[*payloadIndex];
  // The edit works on a copy, so copy_ stays the stored baseline until ApplyGlobal succeeds.
  store::GlobalConfig edited = copy_;
  const diag::PingEdit edit = diag::EditPingParameters(texts, &edited);
  switch (edit) {
    case diag::PingEdit::kInvalidDelay:
    case diag::PingEdit::kInvalidTimeout:
      output_.Append(texts_.Load(MessageNumber(edit)));
      return false;
    case diag::PingEdit::kChanged:
      // The copy takes the edit only once it is stored, so a refused value is compared against
      // the stored one next time and never counts as already saved.
      if (backend_.ApplyGlobal(&edited) != 0) {
        prompt_.ShowError(texts_.Load(kTextModificationError));
        return false;
      }
      copy_ = edited;
      return true;
    case diag::PingEdit::kUnchanged:
      return true;
  }
  // Reached only for an edit value outside the four cases, which counts as a failure.
  return false;
}

}  // namespace zpk::diagnostics
