#include "platform/spreadsheet/xml_parte.h"

#include "platform/spreadsheet/paquete.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <expat.h>

namespace hoja {

namespace {

// Between a name's namespace and its local name: U+0001 is no character an
// XML 1.0 document may hold, even by reference, so no namespace has it.
constexpr char kSeparador = '\x01';
// Tokens parsed before the parser is suspended: enough that a resume costs
// little beside them, few enough that a batch stays small.
constexpr size_t kLote = 512;
// Bytes of the part handed to the parser at a time.
constexpr qsizetype kTrozo = 64 * 1024;

}  // namespace

Xml::Xml(const QByteArray& datos, const QString& parte)
    : Xml(Fuente([datos, hecho = qsizetype(0)](char* destino, qsizetype maximo) mutable {
              const qsizetype n = std::min(maximo, datos.size() - hecho);
              std::memcpy(destino, datos.constData() + hecho, size_t(n));
              hecho += n;
              return n;
          }),
          parte) {}

Xml::Xml(ParteLeida& leida, const QString& parte)
    : Xml(Fuente([&leida](char* destino, qsizetype maximo) { return leida.lee(destino, maximo); }), parte) {}

Xml::Xml(Fuente fuente, const QString& parte) : m_fuente(std::move(fuente)), m_parte(parte) {
    m_parser = XML_ParserCreateNS(nullptr, kSeparador);
    if (!m_parser)
        throw std::bad_alloc();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &Xml::inicio, &Xml::fin);
    XML_SetCharacterDataHandler(m_parser, &Xml::caracteres);
    // No DTD at all: its entities could multiply without bound, its
    // attribute defaults repeat a text on every element, and a reference
    // to an entity of a DTD elsewhere would be left out of its text.
    XML_SetStartDoctypeDeclHandler(m_parser, &Xml::dtd);
    m_tokens.reserve(kLote + 16);
}

Xml::~Xml() { XML_ParserFree(m_parser); }

Xml::Tramo Xml::guarda(const char* s, size_t largo) {
    const Tramo t{std::uint32_t(m_bytes.size()), std::uint32_t(largo)};
    m_bytes.append(s, largo);
    return t;
}

// No exception may cross the parser's C frames: a handler that fails keeps
// what failed and aborts the parse, and rellena() throws it.
void Xml::para(bool abortar) {
    if (abortar || !m_parado)
        XML_StopParser(m_parser, abortar ? XML_FALSE : XML_TRUE);
    m_parado = true;
}

void Xml::token(Token t) {
    m_tokens.push_back(t);
    if (m_tokens.size() >= kLote && !m_parado)
        para(false);
}

void Xml::inicio(void* yo, const char* nombre, const char** atributos) {
    Xml& x = *static_cast<Xml*>(yo);
    if (x.m_fallo)
        return;
    try {
        Token t{Clase::Inicio, x.guarda(nombre, std::strlen(nombre)), std::uint32_t(x.m_atributos.size()), 0};
        for (const char** a = atributos; a[0]; a += 2) {
            const Tramo n = x.guarda(a[0], std::strlen(a[0]));
            x.m_atributos.push_back({n, x.guarda(a[1], std::strlen(a[1]))});
            ++t.atributos;
        }
        x.token(t);
    } catch (...) {
        x.m_fallo = std::current_exception();
        x.para(true);
    }
}

void Xml::fin(void* yo, const char* nombre) {
    Xml& x = *static_cast<Xml*>(yo);
    if (x.m_fallo)
        return;
    try {
        x.token({Clase::Fin, x.guarda(nombre, std::strlen(nombre))});
    } catch (...) {
        x.m_fallo = std::current_exception();
        x.para(true);
    }
}

void Xml::caracteres(void* yo, const char* s, int largo) {
    Xml& x = *static_cast<Xml*>(yo);
    if (x.m_fallo || largo <= 0)
        return;
    try {
        // The parser hands one text over in pieces (at each line, at each
        // reference): the pieces of one batch make one token.
        if (!x.m_tokens.empty() && x.m_tokens.back().clase == Clase::Texto &&
            x.m_tokens.back().nombre.desde + x.m_tokens.back().nombre.largo == x.m_bytes.size()) {
            x.m_bytes.append(s, size_t(largo));
            x.m_tokens.back().nombre.largo += std::uint32_t(largo);
            return;
        }
        x.token({Clase::Texto, x.guarda(s, size_t(largo))});
    } catch (...) {
        x.m_fallo = std::current_exception();
        x.para(true);
    }
}

void Xml::dtd(void* yo, const char*, const char*, const char*, int) {
    Xml& x = *static_cast<Xml*>(yo);
    x.m_dtd = true;
    x.para(true);
}

void Xml::noEsXml() const {
    throw libroDanado(QStringLiteral("la parte %1 no es XML válido, línea %2")
                          .arg(m_parte)
                          .arg(qulonglong(XML_GetCurrentLineNumber(m_parser))));
}

// The next batch of tokens; false when the part has none left.
bool Xml::rellena() {
    m_tokens.clear();
    m_atributos.clear();
    m_bytes.clear();
    m_siguiente = 0;
    while (m_tokens.empty() && !m_acabado) {
        m_parado = false;
        XML_Status s;
        if (m_suspendido) {
            s = XML_ResumeParser(m_parser);
        } else {
            // The next piece straight into the parser's buffer.
            void* b = XML_GetBuffer(m_parser, int(kTrozo));
            if (!b)
                throw std::bad_alloc();
            const qsizetype n = m_fuente(static_cast<char*>(b), kTrozo);
            m_final = n == 0;
            s = XML_ParseBuffer(m_parser, int(n), m_final ? XML_TRUE : XML_FALSE);
        }
        m_suspendido = s == XML_STATUS_SUSPENDED;
        if (m_fallo)
            std::rethrow_exception(m_fallo);
        if (m_dtd)
            throw libroDanado(QStringLiteral("la parte %1 declara una DTD, que ningún libro declara").arg(m_parte));
        if (s == XML_STATUS_ERROR)
            noEsXml();
        m_acabado = s == XML_STATUS_OK && m_final;
    }
    return !m_tokens.empty();
}

bool Xml::siguiente() {
    if (m_siguiente >= m_tokens.size() && !rellena()) {
        m_actual = nullptr;
        return false;
    }
    m_actual = &m_tokens[m_siguiente++];
    if (m_actual->clase == Clase::Inicio && ++m_nivel > kMaxAnidamiento)
        throw libroDanado(QStringLiteral("la parte %1 anida más de %2 elementos").arg(m_parte).arg(kMaxAnidamiento));
    if (m_actual->clase == Clase::Fin)
        --m_nivel;
    return true;
}

namespace {

// "namespace\x01local" as its two halves.
std::string_view local(std::string_view completo) {
    const size_t i = completo.rfind(kSeparador);
    return i == std::string_view::npos ? completo : completo.substr(i + 1);
}

std::string_view espacioDe(std::string_view completo) {
    const size_t i = completo.rfind(kSeparador);
    return i == std::string_view::npos ? std::string_view() : completo.substr(0, i);
}

}  // namespace

std::string_view Xml::nombre() const {
    return m_actual && m_actual->clase != Clase::Texto ? local(de(m_actual->nombre)) : std::string_view();
}

std::string_view Xml::espacio() const {
    return m_actual && m_actual->clase != Clase::Texto ? espacioDe(de(m_actual->nombre)) : std::string_view();
}

std::string_view Xml::texto() const { return esTexto() ? de(m_actual->nombre) : std::string_view(); }

const Xml::Atributo* Xml::buscaAtributo(std::string_view nombreLocal, std::string_view ns) const {
    if (!esInicio())
        return nullptr;
    for (std::uint32_t i = 0; i < m_actual->atributos; ++i) {
        const Atributo& a = m_atributos[m_actual->primerAtributo + i];
        const std::string_view n = de(a.nombre);
        if (local(n) == nombreLocal && espacioDe(n) == ns)
            return &a;
    }
    return nullptr;
}

std::string_view Xml::atributo(std::string_view nombreLocal, std::string_view ns) const {
    const Atributo* a = buscaAtributo(nombreLocal, ns);
    return a ? de(a->valor) : std::string_view();
}

bool Xml::tieneAtributo(std::string_view nombreLocal, std::string_view ns) const {
    return buscaAtributo(nombreLocal, ns) != nullptr;
}

}  // namespace hoja
