#pragma once
// An XML part of a workbook package read token by token: the start and end
// of each element and the characters inside, every name split into its
// namespace and local name, every text in UTF-8 once its references are
// decoded. The part is read a piece at a time (a part unpacked as it is
// read never lies whole in memory, nor twice), a batch of tokens at a time.
//
// What workbooks hold (elements, attributes, texts and the five named and
// the numeric references, in UTF-8) is read by a reader of our own, several
// times faster than expat on a long sheet. It takes only what is surely
// well formed and gives exactly the tokens expat gives; at anything else (a
// comment, a CDATA section, a DTD, another encoding, a name beyond ASCII, a
// fault) it hands over to expat, which reads the part again from its start
// and goes on from where our reader stopped, the tokens already given left
// out. So expat still judges every part that is not plainly well formed:
// it checks every rule of well-formed XML and reads many times faster than
// Qt's reader, which a sheet of a hundred thousand rows waited on for
// seconds.
//
// A part that is no well-formed XML (a bad character reference among
// them), that declares a DTD (no workbook does: the package format forbids
// it, and its entities and attribute defaults could multiply a text without
// bound), or whose elements nest deeper than any workbook's is a damaged
// workbook: ErrorLibro is thrown.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct XML_ParserStruct;

namespace hoja {

class ParteLeida;

class Xml {
public:
    // Up to that many bytes more of the part into the buffer given; 0 at
    // its end.
    using Fuente = std::function<qsizetype(char*, qsizetype)>;
    // The part from its start: once, and again when expat takes over.
    using Apertura = std::function<Fuente()>;

    Xml(const QByteArray& datos, const QString& parte);
    Xml(Apertura abre, const QString& parte);
    // A package's part as it is unpacked.
    Xml(ParteLeida& leida, const QString& parte);
    ~Xml();
    Xml(const Xml&) = delete;
    Xml& operator=(const Xml&) = delete;

    // The next token; false once the part has ended. What the earlier
    // token gave (names, attributes, texts) is not kept past this call.
    bool siguiente();
    // How deep the current element is (the part's root is 1; at an end,
    // the level of the element that holds the one ended).
    int nivel() const { return m_nivel; }

    bool esInicio() const { return m_actual && m_actual->clase == Clase::Inicio; }
    bool esFin() const { return m_actual && m_actual->clase == Clase::Fin; }
    bool esTexto() const { return m_actual && m_actual->clase == Clase::Texto; }
    // The local name of the element started or ended, and its namespace
    // ("" when it has none).
    std::string_view nombre() const;
    std::string_view espacio() const;
    bool empieza(std::string_view local) const { return esInicio() && nombre() == local; }
    bool empieza(std::string_view ns, std::string_view local) const {
        return esInicio() && nombre() == local && espacio() == ns;
    }
    // The characters of a text token; one text may come in several tokens.
    std::string_view texto() const;

    // An attribute of the element started, by its local name and its
    // namespace ("" for one written with no prefix); "" when it has none.
    std::string_view atributo(std::string_view local, std::string_view ns = {}) const;
    bool tieneAtributo(std::string_view local, std::string_view ns = {}) const;

    // Whether parts are read by our own reader first (true) or by expat
    // alone; the tests compare the two. Returns what was in force.
    static bool usaLectorPropio(bool si);

private:
    enum class Clase : std::uint8_t { Inicio, Fin, Texto };
    struct Tramo {
        std::uint32_t desde = 0, largo = 0;  // in m_bytes
    };
    // A name is its local name in the batch's bytes and its namespace by
    // number (m_espacios; 0 for none): a namespace is kept once, not with
    // every element.
    struct Token {
        Clase clase;
        Tramo nombre;  // the local name, or the text of a text token
        std::uint32_t primerAtributo = 0, atributos = 0;
        std::uint32_t espacio = 0;
    };
    struct Atributo {
        Tramo nombre, valor;
        std::uint32_t espacio = 0;
    };
    struct Propio;  // our reader's state
    enum class Paso : std::uint8_t;

    static void inicio(void* yo, const char* nombre, const char** atributos);
    static void fin(void* yo, const char* nombre);
    static void caracteres(void* yo, const char* s, int largo);
    static void dtd(void* yo, const char*, const char*, const char*, int);
    Tramo guarda(const char* s, size_t largo);
    // An expat name ("namespace\x01local") into the batch.
    Tramo guardaNombre(const char* s, std::uint32_t* espacio);
    std::uint32_t numeroEspacio(std::string_view uri);
    void token(Token t);
    bool saltado();
    bool elementoSaltado();
    // Our reader: tokens into the batch until it is full or the part ends;
    // at what it does not take, expat takes over.
    void leePropio();
    Paso construccion();
    Paso prologo();
    Paso etiqueta();
    bool etiquetaLlana();
    void abreElemento(const Token& t, bool vacio, std::string_view escrito, size_t local, size_t enlacesAntes,
                      size_t pos);
    void cierraElemento(size_t pos);
    Paso cierre();
    Paso caracteresPropios();
    Paso referencia(size_t& i, std::string& destino);
    Paso utf8(size_t& i, std::string& destino);
    Paso nombreXml(size_t& i, size_t* dosPuntos);
    bool masEntrada();
    void pasaAExpat();
    void para(bool abortar);
    bool rellena();
    std::string_view de(Tramo t) const { return std::string_view(m_bytes.data() + t.desde, t.largo); }
    const Atributo* buscaAtributo(std::string_view local, std::string_view ns) const;
    [[noreturn]] void noEsXml() const;

    XML_ParserStruct* m_parser = nullptr;
    Apertura m_abre;
    Fuente m_fuente;
    std::unique_ptr<Propio> m_propio;  // null once expat reads
    // What our reader gave before expat took over, which expat leaves out:
    // that many starts and ends of elements, the texts before that byte.
    // (An empty element's end is an event at the end of its tag.)
    long long m_elementosDados = 0, m_saltaElementos = 0;
    long long m_saltaHasta = 0;
    QString m_parte;
    // The batch of tokens parsed and not yet all taken.
    std::vector<Token> m_tokens;
    std::vector<Atributo> m_atributos;
    std::string m_bytes;
    std::vector<std::string> m_espacios{std::string()};
    std::unordered_map<std::string, std::uint32_t> m_numerosEspacios;
    size_t m_siguiente = 0;
    const Token* m_actual = nullptr;
    int m_nivel = 0;
    bool m_suspendido = false, m_final = false, m_acabado = false, m_parado = false, m_dtd = false;
    std::exception_ptr m_fallo;  // what a handler could not do (memory)
};

}  // namespace hoja
