// The update service's local HTTPS server and test certificate, for the update card.
#include "app/Services/LocalHttpsServer.cpp"
#include "app/Services/TestCertificate.cpp"
