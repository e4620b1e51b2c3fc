# The kernels' test inputs and their comparison, for the unit test and the
# longer check of `make bench`, whichever comes first.
if(TARGET murvello_kernel_cases)
  return()
endif()
add_library(murvello_kernel_cases STATIC ${CMAKE_CURRENT_LIST_DIR}/kernel_cases.cpp)
target_link_libraries(murvello_kernel_cases PUBLIC murvello_sim)
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LIBRARIES quadmath)
check_cxx_source_compiles("#include <quadmath.h>
int main(int argc, char**) { return static_cast<int>(atan2q(argc, 1) + cosq(argc) + sinq(argc)); }" MURVELLO_HAS_QUADMATH)
unset(CMAKE_REQUIRED_LIBRARIES)
if(MURVELLO_HAS_QUADMATH)
  target_compile_definitions(murvello_kernel_cases PRIVATE MURVELLO_QUADMATH)
  target_link_libraries(murvello_kernel_cases PRIVATE quadmath)
endif()
