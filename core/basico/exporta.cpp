#include "core/basico/exporta.h"

#include "core/datos/ConfGralEstado.h"
#include "core/basico/conversiones.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"
#include "platform/grid/rejilla.h"
#include "platform/spreadsheet/libro.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/ansi.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace Basico {

namespace {

const QString kTituloPrograma = QStringLiteral("Ostrevane");
const QString kTituloSelector = QStringLiteral("Adjuntos");

QString campo(const QString& celda) {
    if (celda.isEmpty())
        return QStringLiteral("\" \",");
    QString texto = Texto_Exportable(celda);
    if (texto.contains(u',') || texto.contains(u'"'))
        return u'"' + texto.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QStringLiteral("\",");
    return texto + u',';
}

}  // namespace

QString Texto_Exportable(const QString& texto) {
    return Codifica_SQL(texto).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QByteArray Texto_Csv(const QString& titulo, const Rejilla& rejilla) {
    QString texto;
    if (!titulo.isEmpty())
        texto += titulo + QStringLiteral("\r\n");
    for (int r = 0; r < rejilla.Rows(); ++r) {
        for (int c = 0; c < rejilla.Cols(); ++c)
            if (rejilla.ColWidth(c) != 0)
                texto += campo(rejilla.TextMatrix(r, c));
        texto += QStringLiteral("\r\n");
    }
    return vb::aAnsi(texto);
}

bool Exporta_Fichero(const QString& titulo, const Rejilla& rejilla, const QString& fichero) {
    const QString ruta = ficheros::buscaNombre(Ruta_Fichero(fichero));
    if (fichero.trimmed().isEmpty() || !ficheros::escribeAtomico(ruta, Texto_Csv(titulo, rejilla))) {
        ui::dialogos().mensaje(QStringLiteral("No se pudo escribir el fichero \"%1\".").arg(ruta), ui::Icono::Error,
                               kTituloPrograma);
        return false;
    }
    ui::dialogos().mensaje(kExportacionConcluida, ui::Icono::Informacion, ui::kTituloAtencion);
    return true;
}

bool Exporta_Excel(const Rejilla& rejilla) {
    if (!hoja::hayProgramaHojas())
        return false;

    std::vector<hoja::Fila> filas;
    filas.reserve(size_t(rejilla.Rows()));
    for (int r = 0; r < rejilla.Rows(); ++r) {
        hoja::Fila fila(size_t(rejilla.Cols()));
        for (int c = 0; c < rejilla.Cols(); ++c) {
            const QString texto = rejilla.TextMatrix(r, c);
            if (rejilla.ColWidth(c) != 0 && !texto.isEmpty())
                fila[size_t(c)] = hoja::Celda(texto);
        }
        filas.push_back(std::move(fila));
    }
    hoja::OpcionesLibro opciones;
    for (int c = 0; c < rejilla.Cols(); ++c)
        opciones.anchos.push_back(rejilla.ColWidth(c) > 0 ? hoja::anchoDesdeTwips(rejilla.ColWidth(c)) : -1.0);

    // The workbook lives in the temporary folder, unsaved as far as the user
    // is concerned, like a new workbook of the spreadsheet program.
    QTemporaryFile fichero(QDir::temp().filePath(QStringLiteral("ostrevane-exportacion-XXXXXX.xlsx")));
    fichero.setAutoRemove(false);
    if (!fichero.open())
        return false;
    const QString ruta = fichero.fileName();
    fichero.close();
    if (!hoja::escribeLibro(ruta, filas, opciones) || !hoja::abreLibro(ruta)) {
        QFile::remove(ruta);
        return false;
    }
    return true;
}

bool Exporta_Rejilla(const Rejilla& rejilla) {
    if (Exporta_Excel(rejilla))
        return true;
    ui::dialogos().mensaje(kAvisoSinExcel, ui::Icono::Aviso, ui::kTituloAtencion);
    const QString ruta = ui::dialogos().ficheroGuardar(kTituloSelector, confGralEstado().carpetaPrograma());
    if (ruta.isEmpty())
        return false;
    return Exporta_Fichero(QString(), rejilla, ruta);
}

}  // namespace Basico
