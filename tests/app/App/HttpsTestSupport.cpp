// The update service's local HTTPS server and test certificate, shared with the shell's
// tests (the banner needs a real announced update).
#include "app/Services/LocalHttpsServer.cpp"
#include "app/Services/TestCertificate.cpp"
