#!/usr/bin/env bash
# Writes tls_identities.cpp: the TLS identities of the loopback test server, made with openssl.
# Run it again only to change them; the tests themselves need no openssl.
#   test CA       trusted by the tests that ask for it, never by anything else
#   valid         127.0.0.1 and localhost, signed by the test CA
#   wrong host    signed by the test CA for wrong-host.test and 127.0.0.2
#   expired       127.0.0.1, signed by the test CA, valid for one day in 2020
#   foreign CA    127.0.0.1, signed by a CA nobody trusts
#   self-signed   127.0.0.1, its own issuer
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1.key" 2>/dev/null; }

ca() { # name, common name
    key "$1"
    openssl req -x509 -new -key "$1.key" -subj "/CN=$2" -days 36500 -sha256 \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
        -out "$1.pem"
    mkdir -p "$1.db/new" && : > "$1.db/index.txt" && echo 1000 > "$1.db/serial"
}

leaf() { # name, issuer, alt names, start, end
    key "$1"
    openssl req -new -key "$1.key" -subj "/CN=solvanta test server" -out "$1.csr"
    cat > "$1.cnf" <<EOF
[ca]
default_ca = test
[test]
database = $2.db/index.txt
serial = $2.db/serial
new_certs_dir = $2.db/new
default_md = sha256
policy = any
unique_subject = no
copy_extensions = none
[any]
commonName = supplied
[server]
basicConstraints = critical,CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = $3
EOF
    openssl ca -batch -notext -config "$1.cnf" -extensions server -cert "$2.pem" -keyfile "$2.key" \
        -startdate "$4" -enddate "$5" -in "$1.csr" -out "$1.pem" 2>/dev/null
}

ca test_ca "Solvanta Test CA"
ca foreign_ca "Foreign Test CA"
leaf valid test_ca "IP:127.0.0.1,DNS:localhost" 20250101000000Z 21250101000000Z
leaf wrong_host test_ca "DNS:wrong-host.test,IP:127.0.0.2" 20250101000000Z 21250101000000Z
leaf expired test_ca "IP:127.0.0.1,DNS:localhost" 20200101000000Z 20200102000000Z
leaf foreign foreign_ca "IP:127.0.0.1,DNS:localhost" 20250101000000Z 21250101000000Z
key self_signed
openssl req -x509 -new -key self_signed.key -subj "/CN=127.0.0.1" -days 36500 -sha256 \
    -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" -out self_signed.pem

pem() { printf 'R"pem(\n%s\n)pem"' "$(cat "$1")"; }
identity() { # function name, certificate file, key file
    printf 'TlsIdentity %s()\n{\n    return {%s,\n            %s};\n}\n\n' "$1" "$(pem "$2")" "$(pem "$3")"
}

{
    echo '// Written by make_tls_identities.sh: test-only identities for loopback servers; nothing trusts them'
    echo '// except the tests that ask for the test CA.'
    echo
    echo '#include "test_server.h"'
    echo
    echo 'namespace solvanta::test {'
    echo
    printf 'QByteArray testCaCertificatePem()\n{\n    return %s;\n}\n\n' "$(pem test_ca.pem)"
    echo 'namespace identity {'
    echo
    identity valid valid.pem valid.key
    identity wrongHost wrong_host.pem wrong_host.key
    identity expired expired.pem expired.key
    identity foreignCa foreign.pem foreign.key
    identity selfSigned self_signed.pem self_signed.key
    echo '} // namespace identity'
    echo
    echo '} // namespace solvanta::test'
} > "$here/tls_identities.cpp"
echo "wrote $here/tls_identities.cpp"
