/*
 * Keeps answers to repeated questions in a settings file of three-line entries. Nothing is cached:
 * each query or change reads the file again, so it sees what another station has written. A change
 * copies the entries read, edits the copy and writes the whole list back through grabaEntradas(),
 * which also hands over the original reading.
 */
#include "core/dialogos/preguntas_recordadas.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/vb/numeros.h"

namespace preguntas {

namespace {

using ficheros::TipoAjuste;

const QString kMensaje = QStringLiteral("Mensaje");
const QString kEncabezado = QStringLiteral("Encabezado");
const QString kRespuesta = QStringLiteral("Respuesta");

// Three lines an entry, repeated; the answer line is kept as it stands, so
// forgetting one entry copies the others unchanged.
const ficheros::DeclaracionAjustes& declaracionPregs() {
    static const ficheros::DeclaracionAjustes d{
        kFichero,
        {},
        {
            {kMensaje, TipoAjuste::Texto, QString()},
            {kEncabezado, TipoAjuste::Texto, QString()},
            {kRespuesta, TipoAjuste::Texto, QString()},
        },
    };
    return d;
}

// Whole entries only: a fragment at the end of the file is no answer.
ficheros::LecturaAjustes leeEntradas() {
    return ficheros::leeAjustes(declaracionPregs(), Basico::rutaExistente(kFichero));
}

// Both texts must match to the letter, case and spaces included; the same message under another
// heading is a different question.
bool esLaPregunta(const ficheros::ValoresAjustes& e, const QString& mensaje, const QString& encabezado) {
    return e.texto(kMensaje) == mensaje && e.texto(kEncabezado) == encabezado;
}

bool tieneSaltos(const QString& t) {
    return t.contains(u'\n') || t.contains(u'\r');
}

// grabaAjustes() gives something that tests true on failure, so the negation makes true mean
// saved.
bool grabaEntradas(const ficheros::LecturaAjustes& leida, const ficheros::ValoresAjustes& v) {
    return !ficheros::grabaAjustes(declaracionPregs(), v, Basico::rutaExistente(kFichero), &leida);
}

}  // namespace

// The first matching entry wins. With the same question stored as 1 and later as 2 the answer is
// 1, so a changed answer needs Elimina_Grabacion_Respuesta() before Graba_Respuesta().
int Preguntado(const QString& Mensaje, const QString& Encabezado) {
    // valores and registros are plain members of the temporary reading, so the loop keeps it
    // alive; reaching them through a function that returns a reference would not guarantee that.
    for (const ficheros::ValoresAjustes& e : leeEntradas().valores.registros) {
        if (esLaPregunta(e, Mensaje, Encabezado))
            return int(vb::Val(e.texto(kRespuesta).trimmed()));
    }
    return 0;
}

bool Graba_Respuesta(const QString& Mensaje, const QString& Encabezado, int Valor) {
    // A line break would spread one item over two lines and shift every three-line entry after it.
    // The test comes before the file is touched.
    if (tieneSaltos(Mensaje) || tieneSaltos(Encabezado))
        return false;
    const ficheros::LecturaAjustes leida = leeEntradas();
    // A copy, because the reading itself must reach grabaEntradas() unaltered.
    ficheros::ValoresAjustes v = leida.valores;
    ficheros::ValoresAjustes nueva;
    nueva.fija(kMensaje, Mensaje);
    nueva.fija(kEncabezado, Encabezado);
    nueva.fija(kRespuesta, QString::number(Valor));
    v.registros.push_back(nueva);
    return grabaEntradas(leida, v);
}

bool Elimina_Grabacion_Respuesta(const QString& Mensaje, const QString& Encabezado) {
    const ficheros::LecturaAjustes leida = leeEntradas();
    ficheros::ValoresAjustes v = leida.valores;
    // Removes repeated entries of the question too. The file is written even when nothing matched,
    // so true means saved, not that something was found.
    std::erase_if(v.registros, [&](const ficheros::ValoresAjustes& e) { return esLaPregunta(e, Mensaje, Encabezado); });
    return grabaEntradas(leida, v);
}

QString avisoFichero() {
    return leeEntradas().aviso();
}

// A text passed to Preguntado() matches only character for character, so even the space after "¿"
// in the first one counts. Change kConocidas with the rows: too many do not compile, and too few
// leave entries with null titles.
const std::array<Conocida, kConocidas>& conocidas() {
    static const std::array<Conocida, kConocidas> lista = {{
        {"Alta automática de artículos", "Dicho Artículo no fue dado de alta. ¿ Desea darlo de alta ahora ?", true},
        {"Alta automática de clientes", "Dicho cliente no existe, ¿desea darlo de alta ahora?", true},
        {"Aviso de cambio de precios",
         "Existe variación en el precio de compra del artículo introducido. ¿Desea ver la ficha del mismo para "
         "revisar sus precios?",
         true},
        {"Grabar documento antes de imprimir", "No grabó el presente documento. ¿Desea grabarlo antes de imprimirlo?",
         true},
        {"Impresión al cerrar documento", "No se han impreso los datos. ¿Desea imprimirlos ahora?", true},
        {"Impresión de referencia del proveedor en compras",
         "¿Desea imprimir este documento con las referencias del proveedor en vez de con los códigos del artículo?",
         true},
        {"Mostrar componentes de artículos", "El artículo a introducir es compuesto. ¿Desea mostrar sus componentes?",
         false},
    }};
    return lista;
}

}  // namespace preguntas
