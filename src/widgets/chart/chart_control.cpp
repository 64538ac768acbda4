#include "widgets/chart/chart_control.h"

#include "moc_chart_control.cpp"
