# The two header-only libraries behind the neural model. They serve every platform from the same folders.
set(KIVO_EIGEN_DIR /usr/include/eigen3 CACHE PATH "The folder that holds Eigen/Core")
set(KIVO_JSON_DIR /usr/include/nlohmann CACHE PATH "The folder that holds json.hpp")

# The JSON headers include one another as <nlohmann/...>. Their parent folder may be the build machine's own
# /usr/include, which a cross-compiler must not see, so they are reached through a link.
set(json_parent ${PROJECT_BINARY_DIR}/json)
file(MAKE_DIRECTORY ${json_parent})
file(CREATE_LINK ${KIVO_JSON_DIR} ${json_parent}/nlohmann SYMBOLIC)

add_library(kivo_header_libraries INTERFACE)
target_include_directories(kivo_header_libraries SYSTEM INTERFACE ${KIVO_EIGEN_DIR} ${json_parent})
