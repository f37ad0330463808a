# Writes the site's service worker (SW_IN -> SW_OUT) with the digest of the files it keeps
# (FILES, a ;-list), so that a new build is a new cache.
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 BMI_SITE_DIGEST "${digests}")
string(SUBSTRING ${BMI_SITE_DIGEST} 0 16 BMI_SITE_DIGEST)
configure_file(${SW_IN} ${SW_OUT} @ONLY)
