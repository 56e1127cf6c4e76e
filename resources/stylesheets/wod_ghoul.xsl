<?xml version="1.0" encoding="UTF-8"?>
<!--
  Gloamhold: printable character sheet of a ghoul (type "Ghoul").

  The mortal page (wod_wod.xsl) with what a ghoul adds: the regnant, clan and covenant in
  the header, the power rows as disciplines, and a vitae row of as many boxes as Stamina
  after health, spent ones marked.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">

  <xsl:import href="wod_wod.xsl"/>

  <xsl:output method="html" encoding="UTF-8" indent="no" doctype-system="about:legacy-compat"/>

  <xsl:variable name="lineName" select="'Ghoul'"/>
  <xsl:variable name="lineCaption" select="'GHOUL · BOUND BY VITAE'"/>

  <!-- The vitae pool has a hundred boxes; the sheet shows as many as Stamina. -->
  <xsl:variable name="vitaeBoxes" select="100"/>

  <xsl:template name="identity">
    <table width="100%" cellspacing="0" cellpadding="2">
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Player'"/><xsl:with-param name="value" select="player"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Chronicle'"/><xsl:with-param name="value" select="chronicle"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Concept'"/><xsl:with-param name="value" select="concept"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Virtue'"/><xsl:with-param name="value" select="virtue"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Vice'"/><xsl:with-param name="value" select="vice"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Experience'"/><xsl:with-param name="value" select="experience"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Regnant'"/><xsl:with-param name="value" select="regnant"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Clan'"/><xsl:with-param name="value" select="clan"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Covenant'"/><xsl:with-param name="value" select="covenant"/></xsl:call-template>
      </tr>
    </table>
  </xsl:template>

  <!-- A ghoul's power rows are the disciplines the regnant's blood lends; shown even when none is rated. -->
  <xsl:template name="powers">
    <h3>Disciplines</h3>
    <xsl:call-template name="rated-rows">
      <xsl:with-param name="rows" select="powers/power"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template name="after-health">
    <xsl:variable name="stamina">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="attributes/*[2]/@stamina"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="shown">
      <xsl:choose>
        <xsl:when test="$stamina &gt; $vitaeBoxes"><xsl:value-of select="$vitaeBoxes"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$stamina"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <h3>Vitae</h3>
    <div class="track">
      <xsl:for-each select="vitae/*[position() &lt;= $shown]">
        <xsl:choose>
          <xsl:when test="translate(normalize-space(@checked), 'TRUE', 'true') = 'true'">☒</xsl:when>
          <xsl:otherwise>☐</xsl:otherwise>
        </xsl:choose>
        <xsl:if test="position() mod 25 = 0 and position() != last()"><br/></xsl:if>
      </xsl:for-each>
      <xsl:if test="$shown = 0"><span class="none">—</span></xsl:if>
    </div>
    <div class="legend">one box per dot of Stamina · ☒ spent</div>
  </xsl:template>

</xsl:stylesheet>
