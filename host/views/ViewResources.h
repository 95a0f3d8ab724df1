#pragma once

// Numbers of the host's resources and commands, shared by the resource script and the code.

#define IDR_MAINFRAME 128
// The resource type of a tool bar's layout (its images are the bitmap of the same number).
#define RT_TOOLBAR_LAYOUT 241
#define IDR_NOTIFY_MENU 202
#define IDR_PLUGINS_MENU 204

#define IDD_DEPENDENCIES 203
#define IDD_MODULE_DETAILS 204
#define IDD_SELFTEST 205

#define IDC_DEPENDENCY_LIST 1000
#define IDC_MODULE_LIST 1002
#define IDC_SELFTEST_TEXT 1003

#define ID_NOTIFY_SHOW 32777
#define ID_PLUGIN_LOAD 32778
#define ID_MODULE_DETAILS 32779
#define ID_PLUGIN_DEPENDENCIES 32784
#define ID_TEST_ALL 32785
#define ID_PLUGIN_STOP 32786
#define ID_PLUGIN_TEST 32789
#define ID_PLUGIN_RESTART 32790
#define ID_TOGGLE_EMULATION 32791
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393
