// The XML parts of a workbook read by our own reader give exactly the
// tokens expat gives, or expat's own refusal: each case is read both ways
// and compared token by token, plainly well-formed parts and every kind of
// markup our reader leaves to expat, at the start of a part and after
// batches of tokens already given. (Of a part refused, how many tokens
// came before the refusal is the batches' matter: the workbook is refused
// whole either way.)

#include "platform/spreadsheet/paquete.h"
#include "platform/spreadsheet/xml_parte.h"

#include <gtest/gtest.h>

namespace {

// Every token as text ("<ns|local a=v>", "</ns|local>", "'text'", a text's
// pieces joined), or the reason the part was refused.
std::string tokensDe(const QByteArray& parte, bool propio) {
    // The static switch picks the reader used by the Xml built below and returns the setting it
    // replaces, which goes back before the function returns, so one call's choice does not leak
    // into the next.
    const bool antes = hoja::Xml::usaLectorPropio(propio);
    std::string r;
    try {
        hoja::Xml x(parte, QStringLiteral("parte.xml"));
        // True while a quoted text is open. The readers may cut one text into different pieces,
        // such as "x", "&" and "y", and only the joined 'x&y' can be compared, so a quote opens or
        // closes when the kind of token changes, not at each piece.
        bool enTexto = false;
        while (x.siguiente()) {
            if (x.esTexto()) {
                if (!enTexto)
                    r += "\n'";
                r += x.texto();
                enTexto = true;
                continue;
            }
            if (enTexto)
                r += "'";
            enTexto = false;
            // The depth goes in front of the tag: readers that agree on the names but count the
            // nesting differently still give different strings.
            r += "\n" + std::to_string(x.nivel()) + (x.esInicio() ? "<" : "</");
            // Attributes are looked up through the fixed list below, on closing tags as well as
            // opening ones. A new case whose attribute must be compared needs its name and
            // namespace in that list.
            r += std::string(x.espacio()) + "|" + std::string(x.nombre());
            // The attributes our readers look for, by namespace and name.
            for (const auto& [local, ns] : std::vector<std::pair<std::string_view, std::string_view>>{
                     {"r", ""}, {"t", ""}, {"s", ""}, {"a", ""}, {"b", ""}, {"b", "urn:b"}, {"b", "urn:c"},
                     {"space", "http://www.w3.org/XML/1998/namespace"},
                     {"id", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
                     {"value", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"}})
                if (x.tieneAtributo(local, ns))
                    r += " " + std::string(ns) + "|" + std::string(local) + "=" + std::string(x.atributo(local, ns));
            r += ">";
        }
        if (enTexto)
            r += "'";
    } catch (const hoja::ErrorLibro& e) {
        // Assigned, not appended: the tokens gathered so far are dropped. Two readers that refuse
        // a part after different numbers of tokens compare equal if the reason is the same.
        r = "refused: " + e.motivo().toStdString();
    }
    hoja::Xml::usaLectorPropio(antes);
    return r;
}

// Gives a fragment with no root, which the caller must wrap. Each row holds seven tokens (three
// opening tags, a text, three closing tags), so filas(2) gives fourteen, with cells A1 and A2.
// Zero gives an empty array.
QByteArray filas(int n) {
    QByteArray r;
    for (int i = 1; i <= n; ++i)
        r += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"A" + QByteArray::number(i) + "\" t=\"s\"><v>" +
             QByteArray::number(i) + "</v></c></row>";
    return r;
}

// Only opens the worksheet: a well-formed case must add the closing tag. The default namespace
// covers elements such as row and c but not attributes without a prefix, so r and t are looked up
// with an empty namespace.
const QByteArray kHoja = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";

// No case states what it should give: expat's reading is the expected result, be it tokens or a
// refusal. A new case needs only a name and its bytes.
TEST(HojaXml, NuestroLectorDaLosTokensDeExpatOSuRechazo) {
    // 3000 rows come to 21000 tokens and 158679 bytes, more than twice 64 KB.
    const QByteArray largo = filas(3000);  // several batches, and pieces of 64 KB
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    // A QByteArray made from a plain literal stops at the first zero byte, so utf16 and nulo,
    // which hold one, give their lengths, 10 and 8. In valor_al_final_de_un_trozo the opening
    // takes 6 bytes and the filler 65530, so the two bytes of é start at offset 65536, exactly 64
    // KB.
    const std::vector<std::pair<const char*, QByteArray>> casos = {
        // What workbooks hold, which our reader takes whole.
        {"hoja", decl + kHoja + "<sheetData>" + largo + "</sheetData></worksheet>"},
        {"bom_y_declaraciones", "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?><a/>"},
        {"declaracion_sin_codificacion", "<?xml version=\"1.0\" ?>\n\t <a>x</a>\n"},
        {"sin_declaracion", "<a><b a=\"1\" b='2'/></a>"},
        {"prefijos", "<p:a xmlns:p=\"urn:a\" xmlns:q=\"urn:b\"><q:c q:b=\"1\" b=\"2\" p:a=\"3\"/></p:a>"},
        {"prefijo_declarado_despues_de_usarlo", "<a q:b=\"1\" xmlns:q=\"urn:b\"/>"},
        {"espacio_por_defecto_quitado", "<a xmlns=\"urn:a\"><b xmlns=\"\"><c/></b><d/></a>"},
        {"prefijo_redeclarado_dentro", "<p:a xmlns:p=\"urn:a\"><p:b xmlns:p=\"urn:c\" p:b=\"x\"/><p:c/></p:a>"},
        {"xml_space", "<sst><si><t xml:space=\"preserve\">  dos  </t></si></sst>"},
        {"referencias", "<a b=\"&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#xe9;&#x20AC;&#x1F600;\">&lt;x&gt; &amp; &#9;&#10;"
                        "&#x10FFFF;&#xD7FF;&#xE000;&#xFFFD;</a>"},
        {"blancos_de_un_valor", "<a b=\"uno\tdos\nres\" c=\"&#9;&#10;\"/>"},
        {"utf8", "<a b=\"año\">Ñandú €uro 😀 \xEF\xBF\xBD</a>"},
        {"corchetes_y_mayor", "<a b=\"]]>\">] ]] ]>x > ]]</a>"},
        {"nombres_con_puntos", "<a.b-c_d1><_x/></a.b-c_d1>"},
        {"blancos_en_las_etiquetas", "<a   b = \"1\"\n\tc\n=\n'2'  ></a   >"},
        {"texto_al_final_de_un_trozo", "<a>" + QByteArray(70000, 'x') + "&amp;" + QByteArray(70000, 'y') + "</a>"},
        {"valor_al_final_de_un_trozo", "<a b=\"" + QByteArray(65530, 'v') + "é&#233;\"/>"},
        // Left to expat, which reads it all again: a comment, a CDATA
        // section, a processing instruction, a DTD, a carriage return.
        {"comentario_tras_lotes", kHoja + largo + "<!-- nota -->" + largo + "</worksheet>"},
        {"cdata_tras_lotes", "<a>" + largo + "<b><![CDATA[<x>&]]></b>" + largo + "</a>"},
        {"instruccion", "<a><?pi algo?>x</a>"},
        {"instruccion_al_principio", "<?pi algo?><a/>"},
        {"comentario_al_final", "<a/><!-- fin -->\n"},
        {"dtd", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"},
        {"retorno_de_carro", "<a>uno\r\ndos\rtres</a>"},
        {"retorno_en_un_valor", "<a b=\"x\r\ny\"/>"},
        {"retorno_en_una_etiqueta", "<a\r\nb=\"1\"/>"},
        {"otra_version", "<?xml version=\"1.1\"?><a/>"},
        {"otra_codificacion", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>"},
        {"utf16", QByteArray("\xFF\xFE<\0a\0/\0>\0", 10)},
        {"nombre_no_ascii", "<año>1</año>"},
        {"prefijo_xml_declarado", "<a xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/>"},
        {"prefijo_xmlns", "<a xmlns:xmlns=\"urn:a\"/>"},
        {"espacio_reservado", "<a xmlns:p=\"http://www.w3.org/2000/xmlns/\"/>"},
        {"entidad_desconocida", "<a>&nbsp;</a>"},
        {"referencia_larga", "<a>&#0000000065;</a>"},
        {"muchos_atributos",
         [] {
             // Forty different names, a0 to a39, so the case tests the number of attributes and
             // not a repeated name.
             QByteArray a = "<a";
             for (int i = 0; i < 40; ++i)
                 a += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
             return a + "/>";
         }()},
        {"texto_de_mas_de_un_mega", "<a>" + QByteArray(1200 * 1024, 'z') + "</a>"},
        {"retorno_tras_un_texto_de_varios_trozos", "<a>" + QByteArray(200000, 'z') + "\r</a>"},
        // Faults: expat says what it says.
        {"cruzados", kHoja + largo + "<c><v>1</c></v></worksheet>"},
        {"sin_cerrar", kHoja + largo},
        {"vacia", ""},
        {"solo_declaracion", decl},
        {"dos_raices", "<a/><b/>"},
        {"texto_fuera", "<a/>x"},
        {"texto_antes", "x<a/>"},
        {"cierre_sin_abrir", "</a>"},
        {"atributo_repetido", "<a b=\"1\" b=\"2\"/>"},
        {"atributo_repetido_con_dos_prefijos", "<a xmlns:p=\"urn:b\" xmlns:q=\"urn:b\" p:b=\"1\" q:b=\"2\"/>"},
        {"prefijo_sin_declarar", "<a><x:b/></a>"},
        {"prefijo_quitado", "<a xmlns:p=\"urn:a\"><b xmlns:p=\"\"/></a>"},
        {"atributos_sin_blanco", "<a b=\"1\"c=\"2\"/>"},
        {"valor_sin_comillas", "<a b=1/>"},
        {"menor_en_un_valor", "<a b=\"<\"/>"},
        {"ampersand_suelto", "<a>x & y</a>"},
        {"referencias_no_validas", "<a>&#0;</a>"},
        {"referencia_sustituta", "<a>&#xD800;</a>"},
        {"referencia_fffe", "<a>&#xFFFE;</a>"},
        {"referencia_sin_cifras", "<a>&#x;</a>"},
        {"caracter_de_control", QByteArray("<a>\x01</a>")},
        {"nulo", QByteArray("<a>\0</a>", 8)},
        {"utf8_no_valido", "<a>\xC3\x28</a>"},
        {"utf8_cortado_al_final", "<a>\xE2\x82"},
        {"utf8_largo_de_mas", "<a>\xC0\xAF</a>"},
        {"sustituto_en_utf8", "<a>\xED\xA0\x80</a>"},
        {"fffe_en_utf8", "<a>\xEF\xBF\xBE</a>"},
        {"mas_alla_de_unicode", "<a>\xF4\x90\x80\x80</a>"},
        {"fin_de_cdata_en_un_texto", "<a>x]]>y</a>"},
        {"dos_puntos_de_mas", "<a:b:c xmlns:a=\"urn:a\"/>"},
        {"dos_puntos_al_principio", "<:a/>"},
        {"etiqueta_cortada", "<a><b c=\"1\""},
        {"anidado_sin_fin", QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300)},
    };
    for (const auto& [nombre, parte] : casos) {
        SCOPED_TRACE(nombre);
        const std::string expat = tokensDe(parte, false);
        const std::string propio = tokensDe(parte, true);
        // EXPECT_EQ would print both strings whole, and one case alone holds over a million
        // characters, so they are compared first and 2000 of each are shown. A failure does not
        // stop the loop: one run lists all the cases that differ.
        EXPECT_TRUE(propio == expat) << propio.substr(0, 2000) << "\n----- expat:\n" << expat.substr(0, 2000);
    }
}

}  // namespace
