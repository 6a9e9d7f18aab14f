/*
 * Adds to the record locator a red notice that stays hidden until a repeated name is searched for.
 * buscaRepetido shows it, fills the name box and runs the search; closing the window hides it
 * again.
 */
#include "masters/comun/localizador_con_aviso.h"

#include "masters/comun/aspecto_fichas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

LocalizadorConAviso::LocalizadorConAviso(localizador::Descripcion descripcion, const QString& titulo,
                                         const QString& claveListado, const QString& claveEtiquetas,
                                         const QString& aviso, QWidget* padre)
    : localizador::Ventana(std::move(descripcion), titulo, claveListado, claveEtiquetas, false, padre) {
    m_label2 = aspectoFichas::etiqueta(this, aviso);  // the cards' label letter
    m_label2->setObjectName(QStringLiteral("Label2"));
    QPalette p = m_label2->palette();
    p.setColor(QPalette::WindowText, QColor(192, 0, 0));
    m_label2->setPalette(p);
    m_label2->hide();
    // Takes the first free row of the base window's grid, across five columns.
    panel()->addWidget(m_label2, filaLibre(), 0, 1, 5);
}

LocalizadorConAviso::~LocalizadorConAviso() = default;

void LocalizadorConAviso::buscaRepetido(const QString& nombre) {
    m_label2->show();
    // The name must be in its box before Localizar() runs.
    caja(QStringLiteral("cmbNombre"))->setCurrentText(nombre);
    (void)Localizar();
}

void LocalizadorConAviso::closeEvent(QCloseEvent* evento) {
    // Hidden first, so that a later ordinary opening of the same window starts without the notice.
    m_label2->hide();
    localizador::Ventana::closeEvent(evento);
}
