#include "tools/lab/lab_data.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "present/asset_report.h"
#include "present/data_folder.h"
#include "tools/lab/counted.h"

void RequireAllAssets() {
  ReportDataFolder(stderr, "murvello-lab");
  const int failed = FailedAssetCount();
  if (failed == 0) return;
  ReportFailedAssets(stderr, "murvello-lab", WithoutFiles::NothingMade);
  throw std::runtime_error("the data folder is incomplete (" + Counted(failed, "file", "files") +
                           " did not load): no pictures written");
}
