/*
 * Runs the window program from start to finish. It parses options, prepares the runtime directory,
 * makes sure only one copy runs and opens the session, then reads the start-up state and picks a
 * language. Next it bootstraps and wires the logger, preferences, admin checks and diagnostics
 * engine, then shows the main sheet until it closes. The session, admin mode, checks, engine and
 * texts are locals of RunApplication that the sheet and the lambdas hold by reference, so they
 * must outlive the sheet's block. After the event loop, work still in flight decides whether the
 * process ends at once through _Exit or unwinds normally.
 */
#include "app/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/app_log.h"
#include "app/app_texts.h"
#include "app/language.h"
#include "app/main_sheet.h"
#include "app/message_prompt.h"
#include "app/preferences.h"
#include "app/quit_signals.h"
#include "app/sheet_style.h"
#include "app/single_instance.h"
#include "app/startup_state.h"
#include "app/store_admin_checks.h"
#include "app/translated_texts.h"
#include "app/window_lifetime.h"
#include "diag/diag_engine.h"
#include "diag/event_log_client.h"
#include "pages/connection/connection_texts.h"
#include "pages/diagnostics/diagnostics_texts.h"
#include "pages/profiles/certificate_texts.h"
#include "pages/profiles/profiles_texts.h"
#include "platform/build_version.h"
#include "platform/icmp_echo.h"
#include "platform/ip_interfaces.h"
#include "platform/paths.h"
#include "session/bootstrap.h"
#include "session/session.h"

namespace zpk::app {

namespace {

// Exit codes: 0 for a normal end and for a second copy that only signalled the first, 1 for any
// start-up failure.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;

// The command-line choices with their defaults filled in; an empty screenshot path means no
// screenshot.
struct Options {
  std::string registryPath;
  std::string runtimeDir;
  QString screenshot;  // save the first painted window here and close
};

// QCommandLineParser::process ends the program itself on --help, --version or a bad option.
// Otherwise each unset path option falls back to the platform default, and an unset screenshot
// leaves an empty string.
Options ParseOptions(const QApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromLatin1(kWindowTitle));
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption registry(QStringLiteral("registry"),
                              QStringLiteral("The registry store (default: ZPK_REGISTRY, else "
                                             "$XDG_STATE_HOME/zpk/registry.db)."),
                              QStringLiteral("PATH"));
  QCommandLineOption runtime(QStringLiteral("runtime-dir"),
                             QStringLiteral("The runtime directory (default: ZPK_RUNTIME_DIR, else "
                                            "$XDG_RUNTIME_DIR/zpk)."),
                             QStringLiteral("DIR"));
  QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Save the window as a PNG once its first refresh is painted, then close."),
      QStringLiteral("FILE"));
  parser.addOptions({registry, runtime, screenshot});
  parser.process(application);
  Options options;
  options.registryPath = parser.isSet(registry) ? parser.value(registry).toStdString()
                                                : platform::DefaultRegistryPath();
  options.runtimeDir =
      parser.isSet(runtime) ? parser.value(runtime).toStdString() : platform::DefaultRuntimeDir();
  options.screenshot = parser.value(screenshot);
  return options;
}

// Returns null and prints the session's error text to stderr when opening fails; the caller then
// exits with 1.
std::unique_ptr<session::Session> OpenSession(const Options& options) {
  std::string error;
  std::unique_ptr<session::Session> session =
      session::Session::Open({options.registryPath, options.runtimeDir}, &error);
  if (!session)
    std::fprintf(stderr, "zpk: %s\n", error.c_str());
  return session;
}

// grab() renders the sheet to a pixmap. On success the saved path is printed to stdout, otherwise
// an error goes to stderr, and the sheet closes either way.
void SaveScreenshot(MainSheet& sheet, const QString& path) {
  if (sheet.grab().save(path, "PNG"))
    std::printf("%s\n", path.toLocal8Bit().constData());
  else
    std::fprintf(stderr, "zpk: cannot save %s\n", path.toLocal8Bit().constData());
  std::fflush(stdout);
  sheet.close();
}

// Work still queued or running on a worker (a poll held by a silent adapter, a scan) uses the
// session and the pages; the window neither waits for it nor tears down what it uses, so the
// process ends here. Nothing is left half-written: each registry write is one transaction.
[[noreturn]] void EndLeavingWorkBehind() {
  // Flushes every C stream first, because _Exit skips destructors and atexit handlers and would
  // lose buffered output.
  std::fflush(nullptr);
  std::_Exit(kExitDone);
}

}  // namespace

int RunApplication(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zpk"));
  QApplication::setApplicationDisplayName(QString::fromLatin1(kWindowTitle));
  QApplication::setApplicationVersion(QString::fromUtf8(
      platform::kBuildVersionText.data(), static_cast<int>(platform::kBuildVersionText.size())));
  Options options = ParseOptions(application);
  platform::SetRuntimeDir(options.runtimeDir);
  std::string runtimeError;
  // A runtime directory that cannot be prepared stops start-up before any lock or session is
  // taken.
  if (!platform::PrepareRuntimeDir(options.runtimeDir, &runtimeError)) {
    std::fprintf(stderr, "zpk: %s\n", runtimeError.c_str());
    return kExitFailed;
  }

  // A second copy only raises the first one's window, before any bootstrap of its own.
  std::string lockError;
  std::unique_ptr<SingleInstance> instance =
      SingleInstance::Acquire(options.runtimeDir, &lockError);
  // Acquire returns null both when another copy holds the lock (lockError stays empty) and when
  // locking itself failed (lockError set). Only the first case signals the other copy, and it
  // exits with 0.
  if (!instance) {
    if (!lockError.empty()) {
      std::fprintf(stderr, "zpk: %s\n", lockError.c_str());
      return kExitFailed;
    }
    SingleInstance::SignalFirstCopy(options.runtimeDir);
    return kExitDone;
  }

  // One session serves the window thread and the poller: its objects may be used from any thread.
  std::unique_ptr<session::Session> session = OpenSession(options);
  if (!session)
    return kExitFailed;

  // Start-up state comes first: its debug level picks where the log goes, and its MUI language and
  // admin mode feed the language choice and AdminMode.
  StartupState state = ReadStartupState(session->globals(), session->access());
  // No logging client exists yet. Until SetClient below, lines go to stdout when a debug level is
  // set and are dropped otherwise.
  AppLog log(state.debugLevel, nullptr);
  log.LogMessage("g_btStack = %d\n", 0);

  // The built-in texts of every area are gathered into one table. TranslatedTexts is built on it,
  // while the diagnostics sheet's title reads ownTexts directly.
  OwnTexts ownTexts({AppTexts(), connection::ConnectionTexts(), pages::profiles::ProfilesTexts(),
                     pages::CertificateTexts(), diagnostics::DiagnosticsTexts()});
  TranslatedTexts texts(ownTexts);
  QTranslator translator;
  // A readable MUILanguage value wins over the system locale; for example, no value and locale
  // "fr_CA" gives 3084. The translator is installed only when its module loads, and it lives until
  // RunApplication returns.
  uint16_t languageId = ChooseLanguageId(
      state.muiLanguage, LanguageIdForLocale(QLocale::system().name().toStdString()));
  if (LoadLanguageModule(translator, languageId))
    QApplication::installTranslator(&translator);

  // The configurations are reloaded only after the bootstrap, so the cache reads the store as the
  // bootstrap left it.
  session::BootstrapWhenAsked(*session);
  session->cache().ReloadConfigs();
  std::unique_ptr<diag::EventLogClient> eventLog =
      diag::EventLogClient::Open(session->registry(), diag::kZpkComponent, diag::kTextKind8);
  // From here, lines without a debug level go to the event log client; if Open gave null, they
  // stay dropped.
  log.SetClient(eventLog.get());
  // First-run preferences are written before any preferences are read and before the font height
  // is applied.
  WriteFirstRunPreferences(session->registry());
  Preferences preferences = ReadPreferences(session->registry());
  ApplyFontHeight(preferences);

  AdminMode adminMode(state.adminMode);
  StoreAdminChecks checks(*session);
  diag::DiagServices diagServices;
  // The engine gets what it needs as callbacks. The session ones capture the unique_ptr by
  // reference and read live values on every call.
  diagServices.openEcho = [] { return platform::OpenIcmpEcho(); };
  diagServices.readGlobalConfig = [&session] { return session->ReadGlobalLive(); };
  diagServices.eventLog = eventLog.get();
  platform::SystemIpInterfaces interfaces;
  diagServices.releaseRenew = {&session->registry(), &interfaces,
                               [&session] { return session->ReadGlobalLive(); },
                               [&session] {
                                 // Copies the client IP out of the status record as four bytes, in
                                 // record order.
                                 const adapter::StatusRecord status = session->ReadStatus();
                                 std::array<uint8_t, 4> ip{};
                                 std::memcpy(ip.data(), status.clientIp, ip.size());
                                 return ip;
                               }};
  diag::DiagEngine diagEngine(std::move(diagServices));
  pages::EditorServices editors{session->globals(), session->store(), session->cache(),
                                session->driver(), session->status().GetRadioChipSet()};

  {
    // The sheet lives in its own block, so it is destroyed before diagEngine, editors, checks,
    // adminMode and the session it refers to.
    MainSheet sheet(WindowServices{texts, ownTexts, preferences, adminMode, checks,
                                   session->registry(), *session, state.adminMode,
                                   [&diagEngine] { return diagEngine.IsPingRunning(); },
                                   [&session] { return connection::TakeStatusSnapshot(*session); },
                                   &editors, &diagEngine, state.wapiMode});
    // Raise requests from a second copy reach this window; listening starts only after the
    // connection is made.
    QObject::connect(instance.get(), &SingleInstance::raiseRequested, &sheet, &MainSheet::Raise);
    instance->Listen();
    QuitSignals quitSignals;
    // First of all no worker waits for the window thread any more, so that nothing the window
    // thread waits for can wait for it. Closing the window also ends a dialog's modal run; exit()
    // then leaves every event loop, where quit() would let a page that keeps its sheet open (a
    // question answered "Cancel") refuse.
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &sheet, [&sheet] {
      SetWindowGoingAway();
      sheet.close();
      QApplication::exit(kExitDone);
    });
    if (!options.screenshot.isEmpty()) {
      // The screenshot is taken on a zero-delay timer after the first render signal, so the save
      // runs once control is back in the event loop, not inside the code that emitted the signal.
      QObject::connect(&sheet, &MainSheet::firstRendered, &sheet, [&sheet, &options] {
        QTimer::singleShot(0, &sheet,
                           [&sheet, &options] { SaveScreenshot(sheet, options.screenshot); });
      });
    }
    sheet.Start();
    // Returns when the quit handler calls exit, or when the application's event loop otherwise
    // ends.
    application.exec();
    // Set again for the path where the window closed without the quit handler. If workers still
    // hold work, the process ends here without running the destructors below.
    SetWindowGoingAway();
    if (WorkInFlightCount() > 0)
      EndLeavingWorkBehind();
  }
  return kExitDone;
}

}  // namespace zpk::app
