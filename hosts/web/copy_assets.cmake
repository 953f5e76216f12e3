# cmake -DSOURCE=<native build>/assets -DDEST=<web build>/assets -P copy_assets.cmake
# Copies the asset package a native build generated into the web bundle, or says how to get one.
if(NOT EXISTS ${SOURCE}/generated.stamp)
  message(FATAL_ERROR "no asset package at ${SOURCE}: build the native 'assets' target first (scripts/web does), "
                      "or point TESSALUNA_NATIVE_ASSETS at one")
endif()
file(COPY ${SOURCE}/ DESTINATION ${DEST})
