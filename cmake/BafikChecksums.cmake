# Run by cpack once it has packed, and by the web build once it has zipped the site (with
# CPACK_PACKAGE_FILES and CPACK_PACKAGE_DIRECTORY set on its command line): SHA256SUMS beside the
# packages, listing what this run made and nothing that an earlier build left in the folder.
set(sums "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SHA256 ${package} sum)
    get_filename_component(name ${package} NAME)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
