/*
 * Connects NewsAnswers to a BoundedHttpServer with default ServerLimits, counting every request
 * passed to the answers before it is answered.
 */
#include "cli/NewsService.h"

#include <utility>

namespace tidepane {

NewsService::NewsService(std::filesystem::path folder)
    : answers_(std::move(folder)),
      server_(
          [this](const ServedRequest& request) {
              ++requests_;
              return answers_.Answer(request);
          },
          ServerLimits{}) {}

}  // namespace tidepane
