# The layers of the project's libraries, lowest first; libraries of one layer (separated by '|')
# are peers and link neither each other nor anything of their own layer or above. Names are the
# library targets without their "zpk_" prefix. Every zpk_ library must be listed here.
set(ZPK_LAYERS
  "platform"
  "store"
  "adapter"
  "settingsfile|diag|mrwd_linux"
  "session|adapterside|reliability"
  "cli|app_model|sim|mrwd"
  "connection_model|profiles_model"
  "diagnostics_model"
  "controls"
  "connection_views|profiles_views"
  "diagnostics_views"
  "app")
# The highest layer that must stay free of Qt: the window's page models included.
set(ZPK_QT_FREE_UP_TO "diagnostics_model")
