#pragma once

// Signed table payloads for the benchmarks, made as the local server makes them: {"r": Base64 of
// the table JSON, "h": RSA-PSS (SHA-256) over the MD5 hex of the table's name and JSON}, with
// the development key pair of the settings.
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "data/master/TableCacheFile.h"
#include "engine/Settings.h"
#include "lib/Base64.h"

class TablePayloads {
public:
    TablePayloads() {
        FILE* file = std::fopen(engine::Settings::shared().privateKeyFile().c_str(), "rb");
        if (!file) return;
        key_ = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
        std::fclose(file);
    }
    ~TablePayloads() { EVP_PKEY_free(key_); }
    TablePayloads(const TablePayloads&) = delete;
    TablePayloads& operator=(const TablePayloads&) = delete;

    // False without the development key pair: no payload then verifies.
    bool ready() const { return key_ != nullptr; }

    std::string payload(const std::string& name, const std::string& tableJson) const {
        return "{\"r\":\"" + qfn::base64Encode(tableJson) + "\",\"h\":\"" +
               sign(TableCacheFile::signedText(name, tableJson)) + "\"}";
    }

private:
    static std::string md5Hex(const std::string& text) {
        unsigned char out[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(text.data(), text.size(), out, &length, EVP_md5(), nullptr);
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", out[i]);
        return hex;
    }

    std::string sign(const std::string& text) const {
        if (!key_) return {};
        const std::string digest = md5Hex(text);
        const auto* data = reinterpret_cast<const unsigned char*>(digest.data());
        EVP_MD_CTX* md = EVP_MD_CTX_new();
        EVP_PKEY_CTX* pctx = nullptr;
        std::vector<unsigned char> sig;
        size_t length = 0;
        if (EVP_DigestSignInit(md, &pctx, EVP_sha256(), nullptr, key_) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
            EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_DIGEST) == 1 &&
            EVP_PKEY_CTX_set_rsa_mgf1_md(pctx, EVP_sha256()) == 1 &&
            EVP_DigestSign(md, nullptr, &length, data, digest.size()) == 1) {
            sig.resize(length);
            if (EVP_DigestSign(md, sig.data(), &length, data, digest.size()) == 1) sig.resize(length);
            else sig.clear();
        }
        EVP_MD_CTX_free(md);
        return qfn::base64Encode(sig);
    }

    EVP_PKEY* key_ = nullptr;
};
