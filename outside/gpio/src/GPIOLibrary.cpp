// QiroGPIO.dll: the "GPIO" stand-in as a plug-in of the host.

#include "gpio_standin/GPIOPlugin.h"

QIRO_PLUGIN_LIBRARY(gpio::GPIOPlugin)
